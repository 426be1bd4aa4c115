/*
 * Compares converted music byte by byte with the MIDI it should become. Short command lists get
 * the BAM header from bam_of, go through bam_to_midi and come back from events_of without the
 * parts that are the same in each file. Other tests match instruments to MIDI programs, sort MIDI
 * files by whether they can be looped, and follow a written tune through BAM into MIDI. Tests that
 * touch files or the log make a Sandbox first.
 */
#include "core/audio/bam.h"

#include <gmock/gmock.h>

#include "core/audio/instruments.h"
#include "core/audio/midi.h"
#include "core/io/files.h"
#include "gamebuilder/tune.h"
#include "support/sandbox.h"

namespace quendral {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// The file header takes 14 bytes and the track header 8.
constexpr int track_start = 22;
// One byte of wait, FF 51 03 and the three bytes of the tempo.
constexpr int tempo_size = 7;

Bytes joined(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

Bytes bam_of(const Bytes& commands) {
    return joined({{'C', 'B', 'M', 'F'}, commands});
}

// The track, less its tempo and the FF 2F 00 that ends it.
Bytes events_of(const Bytes& bam) {
    const Bytes midi = bam_to_midi(bam).value();
    // The wait before the end mark is kept, so each expected list below finishes with a wait,
    // often 0.
    return {midi.begin() + track_start + tempo_size, midi.end() - 3};
}

TEST(Bam, BecomesAMidiFile) {
    const Sandbox sandbox;
    // A wait byte stands for (byte - 0x7F) x 4 ticks: 0x90 gives 17 x 4 = 68, which is 0x44. An
    // empty output name puts the result next to the source with .mid added.
    write_bytes("a.bam", bam_of({0x10, 0x3C, 0x90, 0x20, 0x00, 0x00}));
    convertbam("a.bam", "");
    EXPECT_EQ(read_bytes("a.bam.mid"), joined({{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 37},
                                               {'M', 'T', 'r', 'k', 0, 0, 0, 19},
                                               {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20},
                                               {0x00, 0x90, 0x3C, 0x60, 0x44, 0x80, 0x3C, 0x40},
                                               {0x00, 0xFF, 0x2F, 0x00}}));

    // A wrong fourth letter and a file shorter than the header both leave no output behind.
    for (const Bytes& other : {Bytes{'C', 'B', 'M', 'X', 0, 0}, Bytes{'C', 'B'}}) {
        write_bytes("b.bam", other);
        convertbam("b.bam", "b.mid");
        EXPECT_FALSE(isfile("b.mid"));
    }
}

// The low half of a command is its channel or label. Two FF waits make 2 x 512 = 1024 ticks,
// written 88 00 in MIDI's seven-bit groups. Ending a note on a channel that has played none sends
// note 0. As the last byte is not run as a command, several lists carry a spare 0.
TEST(Bam, CommandsBecomeEvents) {
    const struct {
        const char* what;
        Bytes commands;
        Bytes events;
    } cases[] = {
        {"waits add up, across ignored commands",
         {0xFF, 0x40, 0xFF, 0x13, 0x40, 0x80, 0, 0},
         {0x88, 0x00, 0x93, 0x40, 0x60, 0x04}},
        {"a channel remembers its own note",
         {0x11, 0x30, 0x22, 0x21, 0},
         {0, 0x91, 0x30, 0x60, 0, 0x82, 0x00, 0x40, 0, 0x81, 0x30, 0x40, 0}},
        {"a note too high for MIDI", {0x10, 0xC0}, {0, 0x90, 0x7F, 0x60, 0}},
        {"the last byte is no command", {0x80, 0x20}, {0x04}},
        {"nothing after the end", {0x00, 0x10, 0x3C, 0}, {0}},
        {"an instrument",
         {0x35, 0x13, 0x11, 0xC6, 0x05, 0xF2, 0xF1, 0xF5, 0xF5, 0x01, 0x00, 0x00, 0x80, 0},
         {0, 0xC5, 2, 0x04}},
        {"an instrument cut short", {0x30, 0x13}, {0, 0xC0, 0, 0}},
        {"only label 0 is marked", {0x80, 0x51, 0x80, 0x50, 0}, {0x08, 0xB0, 0x6F, 0x7F, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(events_of(bam_of(c.commands)), c.events) << c.what;
}

// 0x5n sets label n, and 0x6n jumps back to it as many more times as the next byte says, so a
// count of 2 plays the passage three times. 255 makes the jump a call, which 0x70 returns from;
// without a call 0x70 does nothing. A call that comes round to its own jump again carries on past
// it.
TEST(Bam, JumpsAreUnrolled) {
    const struct {
        const char* what;
        Bytes commands;
        Bytes notes;
    } cases[] = {
        {"two repeats", {0x51, 0x10, 1, 0x61, 2, 0x10, 2}, {1, 1, 1, 2}},
        {"an inner loop counts afresh",
         {0x51, 0x52, 0x10, 1, 0x62, 2, 0x10, 2, 0x61, 1},
         {1, 1, 1, 2, 1, 1, 1, 2}},
        {"counts 0 and 254, and no such label", {0x51, 0x10, 1, 0x61, 0, 0x61, 254, 0x62, 3}, {1}},
        {"a call and its return", {0x51, 0x10, 1, 0x70, 0x10, 2, 0x61, 255, 0x10, 3}, {1, 2, 1, 3}},
        {"a call that never returns", {0x51, 0x10, 1, 0x61, 255, 0x10, 2}, {1, 1, 2}},
    };
    for (const auto& c : cases) {
        Bytes expected;
        for (const auto note : c.notes) expected.insert(expected.end(), {0, 0x90, note, 0x60});
        expected.push_back(0);
        EXPECT_EQ(events_of(bam_of(c.commands)), expected) << c.what;
    }
}

TEST(Bam, RunawayJumpsEndInAValidFile) {
    // Two jumps to one label keep starting each other's count again, so this would not end by
    // itself.
    const Bytes endless = {0x51, 0x10, 1, 0x61, 1, 0x61, 1};
    // Four nested loops of 254 passes make over four billion waits. They would end, but far too
    // late to be of use.
    const Bytes nested = {0x51, 0x52, 0x53, 0x54, 0xFF, 0x64, 253, 0x63, 253, 0x62, 253, 0x61, 253};
    for (const Bytes& commands : {endless, nested}) {
        const Sandbox sandbox;
        const Bytes midi = bam_to_midi(bam_of(commands)).value();
        // The track length is stored high byte first. It must fit the shortened track too, or
        // players would read past its end.
        const std::size_t length = midi[18] << 24 | midi[19] << 16 | midi[20] << 8 | midi[21];
        EXPECT_EQ(length, midi.size() - track_start);
        EXPECT_EQ(Bytes(midi.end() - 3, midi.end()), (Bytes{0xFF, 0x2F, 0x00}));
        EXPECT_THAT(log_lines(), ElementsAre(StartsWith("convertbam: ")));
    }
}

TEST(Bam, InstrumentsFindTheirPrograms) {
    const std::pair<FmInstrument, int> known[] = {
        {{0x01, 0x01, 0x4B, 0x83, 0xF2, 0x92, 0x50, 0x76, 0x00, 0x00, 0x06}, 1},
        {{0x81, 0x41, 0x12, 0x00, 0xF2, 0xF2, 0xF7, 0xF7, 0x00, 0x00, 0x36}, 3},
        {{0x06, 0x84, 0x00, 0x00, 0xA0, 0xC6, 0xF0, 0x75, 0x00, 0x00, 0x0E}, 127},
        {{0x06, 0x84, 0x00, 0x00, 0xA0, 0xC6, 0xF0, 0x75, 0x00, 0x00, 0x0F}, 0},
        {{0x02, 0x01, 0x50, 0x0E, 0xF1, 0xD2, 0x50, 0x76, 0x00, 0x00, 0x06}, 1},
        {{0x13, 0x01, 0x50, 0x0E, 0xF1, 0xD2, 0x50, 0x76, 0x00, 0x00, 0x06}, 4},
    };
    for (const auto& [instrument, program] : known) EXPECT_EQ(matchinstrument(instrument), program);

    for (int program = 0; program < midi_program_count; ++program) {
        // Programs 38 and 87 share one instrument, as do 23 and 91, and the search answers with
        // the lower number.
        const int lowest_twin = program == 87 ? 38 : program == 91 ? 23 : program;
        EXPECT_EQ(matchinstrument(programinstrument(program)), lowest_twin);
    }
}

TEST(Midi, OnlyWhatCanBeLoopedIsSound) {
    using enum MidiCondition;
    const auto header = [](std::uint8_t tracks, std::uint8_t division_high = 0) {
        return Bytes{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, tracks, division_high, 96};
    };
    // claimed_extra makes the length field promise more bytes than follow, as in a file that was
    // cut short.
    const auto track = [](const Bytes& events, int claimed_extra = 0) {
        const auto length = static_cast<std::uint8_t>(events.size() + claimed_extra);
        return joined({{'M', 'T', 'r', 'k', 0, 0, 0, length}, events});
    };
    // Everything here happens at time 0, so looping this track alone would take no time. The last
    // event leaves out its status byte and reuses the one before, which MIDI allows.
    const Bytes instant = {0, 0xF0, 1, 0xF7, 0, 0xC0, 5, 0, 0x90, 60, 96, 0, 64, 96};
    const Bytes note = {9, 0x90, 60, 96};
    const Bytes ending = {9, 0xFF, 0x2F, 0};
    // A track count of 1 hides a second track, so its wait adds no length. An overlong track
    // passes if its end mark comes before the data runs out. A set top bit in the division means
    // timecode, which is refused.
    const std::tuple<const char*, Bytes, MidiCondition> cases[] = {
        {"a later track waits", joined({header(2), track(instant), track(ending)}), Sound},
        {"no end mark", joined({header(1), track(note)}), Sound},
        {"too long, with an end mark", joined({header(1), track(ending, 5)}), Sound},
        {"an uncounted track waits", joined({header(1), track(instant), track(note)}), NoLength},
        {"a wait before nothing", joined({header(1), track({9, 0xF0, 0})}), NoLength},
        {"too long, with no end mark", joined({header(1), track(note, 5)}), Unplayable},
        {"a missing track", joined({header(2), track(note)}), Unplayable},
        {"half an event", joined({header(1), track({9, 0x90, 60})}), Unplayable},
        {"no status", joined({header(1), track({9, 60, 96})}), Unplayable},
        {"a short tempo", joined({header(1), track({9, 0xFF, 0x51, 1, 7})}), Unplayable},
        {"timecode", joined({header(1, 0xE7), track(note)}), Unplayable},
        {"no MIDI file", Bytes(40, 'x'), Unplayable},
    };
    for (const auto& [name, file, condition] : cases) {
        EXPECT_EQ(examine_midi(file), condition) << name;
    }
}

TEST(Tune, VoicesSoundTogether) {
    // A beat of 2 is 8 MIDI ticks. The first voice lasts three beats with its rest and the second
    // two, so the bar is as long as the longer voice. The | has no effect, and one repeat plays
    // the bar twice.
    const Tune tune{.beat = 2, .voices = {{73, "C4 | F#4 -"}, {32, "Bb2:2"}}, .repeats = 1};
    const Bytes opening = {0, 0xC0, 73, 0, 0xC1, 32, 0, 0xB0, 0x6F, 0x7F, 0};
    const Bytes bar = joined({{0x90, 60, 0x60, 0, 0x91, 46, 0x60},
                              {8, 0x80, 60, 0x40, 0, 0x90, 66, 0x60},
                              {8, 0x80, 66, 0x40, 0, 0x81, 46, 0x40},
                              {8}});
    EXPECT_EQ(events_of(bam_song(tune)), joined({opening, bar, bar}));

    // In turn: no such note, no octave, a bad accidental, a length of zero, a length that is no
    // number, and a length without a note.
    for (const char* notes : {"H4", "C", "Cx4", "C4:0", "C4:x", ":2"}) {
        EXPECT_THROW(bam_song({.voices = {{0, notes}}}), std::invalid_argument) << notes;
    }
}

}  // namespace
}  // namespace quendral
