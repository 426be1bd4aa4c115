/*
 * Turns a BAM song, made of notes and FM instruments, into a MIDI file with one track. bam_to_midi
 * checks the opening bytes and then reads command after command into a Conversion. Waits add up in
 * the track's delay until the next event writes them out, and jumps move the reading position, so
 * that repeated passages are written once for each time they play. midi_file puts the headers in
 * front at the end, when the track's length is known.
 */
#include "core/audio/bam.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "core/audio/instruments.h"
#include "core/audio/midi.h"
#include "core/util/log.h"
#include "core/util/numbers.h"

namespace quendral {
namespace {

// With 37 ticks to a quarter of half a second there are 74 ticks a second, so a step lasts about
// 54 milliseconds.
constexpr int ticks_per_step = 4;
constexpr int ticks_per_quarter = 37;
// The largest value that fits in writevarlen's four bytes of seven bits.
constexpr int max_delta = 0x0FFFFFFF;
constexpr int max_note = 0x7F;

constexpr int loop_start_controller = 111;
constexpr int strike_velocity = 96;
constexpr int release_velocity = 64;

constexpr int channel_count = 16;
constexpr int label_count = 16;
constexpr int call_count = 255;  // this count makes a jump that a Return comes back from

// Jumps are unrolled. Hours of music need fewer commands than this.
constexpr int max_commands = 500'000;

// A MIDI track in the making.
struct Track {
    Bytes events;
    int delay = 0;  // ticks since the last event
};

struct Label {
    std::optional<std::size_t> position;
    // Holds none while no counted jump to this label is under way.
    int repeats_left = none;
};

struct Conversion {
    std::span<const std::uint8_t> song;
    std::size_t position = 0;
    int commands_read = 0;
    bool ended = false;
    // A NoteOff command names a channel but no note, so the note to end is remembered here.
    std::array<int, channel_count> last_note{};
    std::array<Label, label_count> labels;
    // There is room for one, so calls do not nest.
    std::optional<std::size_t> return_point;
    Track track;
};

void write_big_endian(Bytes& bytes, std::size_t value, int size) {
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8) bytes.push_back(value >> shift & 0xFF);
}

void write_tag(Bytes& bytes, std::string_view tag) {
    for (const char letter : tag) bytes.push_back(letter);
}

// Seven bits a byte, highest first; the top bit says that more follow.
void writevarlen(Bytes& bytes, int value) {
    // 200 becomes 0x81 0x48: 200 >> 7 is 1, written with the top bit set, and the low seven bits
    // are 72. Leading groups that are zero are left out.
    for (int shift = 21; shift > 0; shift -= 7) {
        if (value >> shift != 0) bytes.push_back(0x80 | (value >> shift & 0x7F));
    }
    bytes.push_back(value & 0x7F);
}

// MIDI wants the time since the last event before every event, so the delay is written first and
// then starts again from 0.
void write_event(Track& track, std::initializer_list<int> event) {
    writevarlen(track.events, track.delay);
    track.events.insert(track.events.end(), event.begin(), event.end());
    track.delay = 0;
}

Bytes midi_file(const Track& track) {
    Bytes file;
    write_tag(file, "MThd");
    write_big_endian(file, 6, 4);  // the header's length
    write_big_endian(file, 0, 2);  // format
    write_big_endian(file, 1, 2);  // tracks
    write_big_endian(file, ticks_per_quarter, 2);
    write_tag(file, "MTrk");
    write_big_endian(file, track.events.size(), 4);
    file.insert(file.end(), track.events.begin(), track.events.end());
    return file;
}

std::uint8_t next_byte(Conversion& bam) {
    // Past the end this gives 0 and stays put, so an instrument that is cut short is filled up
    // with zeros.
    return bam.position < bam.song.size() ? bam.song[bam.position++] : 0;
}

void start_note(Conversion& bam, int channel) {
    // MIDI would take a higher byte for the start of another event.
    bam.last_note[channel] = smaller(next_byte(bam), max_note);
    write_event(bam.track, {midi_note_on + channel, bam.last_note[channel], strike_velocity});
}

void set_instrument(Conversion& bam, int channel) {
    FmInstrument instrument;
    // All of the instrument's bytes have to be read, or the next command would start in the middle
    // of them.
    for (std::uint8_t& value : instrument) value = next_byte(bam);
    write_event(bam.track, {midi_program + channel, matchinstrument(instrument)});
}

void set_label(Conversion& bam, int label) {
    // Label 0 is also marked in the MIDI track as the start of the loop.
    if (label == 0) write_event(bam.track, {midi_controller, loop_start_controller, 0x7F});
    // The position is already past the label's byte, so a jump goes on with the command after it.
    bam.labels[label].position = bam.position;
}

// Whether a counted jump is taken once more. When it is not, its count starts afresh.
bool count_repeat(Label& label, int count) {
    // A count of 2 gives true, true, false, so the passage plays three times in all. The refusal
    // leaves -1 behind, which is none, and that is what makes the count start afresh.
    if (label.repeats_left == none) label.repeats_left = count;
    return label.repeats_left-- > 0;
}

void jump(Conversion& bam, Label& label) {
    // Read even when the label has not been met yet, since the count byte must not be taken for a
    // command.
    const int count = next_byte(bam);
    if (!label.position) return;
    const bool is_call = count == call_count && !bam.return_point;
    // count_repeat changes the label's counter, so it runs only for counts that mean repeats.
    const bool is_repeat = count <= bam_max_repeats && count_repeat(label, count);
    if (!is_call && !is_repeat) return;

    if (bam.commands_read > max_commands) {
        logdebug("convertbam: the song's jumps do not come to an end");
        // Straight reading comes to an end by itself, so a test at each jump taken is enough. The
        // loop in bam_to_midi stops after this command, and the file is still finished properly
        // with what there is.
        bam.ended = true;
    }
    if (is_call) bam.return_point = bam.position;
    bam.position = *label.position;
}

void return_from_jump(Conversion& bam) {
    // Without a call to come back from, reading simply goes on.
    bam.position = bam.return_point.value_or(bam.position);
    bam.return_point.reset();
}

void convert_command(Conversion& bam) {
    const int byte = next_byte(bam);
    ++bam.commands_read;
    if (byte > bam_wait_base) {
        const int ticks = (byte - bam_wait_base) * ticks_per_step;
        // Waits in a row add up, and the cap keeps the sum within what writevarlen can write.
        bam.track.delay = smaller(bam.track.delay + ticks, max_delta);
        return;
    }
    // The low half of the byte is a channel or a label, the high half the command. A high half
    // that no case names is passed over.
    const int number = byte & 0x0F;
    switch (static_cast<BamCommand>(byte & 0xF0)) {
        case BamCommand::End: bam.ended = true; break;
        case BamCommand::NoteOn: start_note(bam, number); break;
        case BamCommand::NoteOff:
            write_event(bam.track,
                        {midi_note_off + number, bam.last_note[number], release_velocity});
            break;
        case BamCommand::Instrument: set_instrument(bam, number); break;
        case BamCommand::Label: set_label(bam, number); break;
        case BamCommand::Jump: jump(bam, bam.labels[number]); break;
        case BamCommand::Return: return_from_jump(bam); break;
    }
}

}  // namespace

std::optional<Bytes> bam_to_midi(std::span<const std::uint8_t> bam) {
    // A song shorter than the opening bytes is compared as far as it goes, and fails by its
    // length.
    const auto magic = bam.first(std::min(bam.size(), bam_magic.size()));
    if (!std::ranges::equal(magic, bam_magic)) return std::nullopt;

    Conversion conversion{.song = bam, .position = magic.size()};
    Track& track = conversion.track;
    write_event(track, {midi_meta, meta_tempo, 3, 0x07, 0xA1, 0x20});  // half a second a quarter
    // A song's very last byte never counts as a command.
    while (!conversion.ended && conversion.position + 1 < bam.size()) convert_command(conversion);
    // Carries the delay still pending, so silence at the end of the song is kept.
    write_event(track, {midi_meta, meta_end_of_track, 0});
    return midi_file(track);
}

void convertbam(const std::string& bam_path, const std::string& midi_path) {
    const auto bam = readfile(bam_path);
    const auto midi = bam ? bam_to_midi(*bam) : std::nullopt;
    // A song that cannot be read or converted writes no file. Without a MIDI path the result goes
    // beside the song, with .mid added to its full name.
    if (midi) File::create(midi_path.empty() ? bam_path + ".mid" : midi_path).write(*midi);
}

}  // namespace quendral
