/*
 * Turns note text into a BAM song and samples into a WAV file, both as plain bytes. For a song,
 * every voice is parsed into one shared timeline that maps a step to the commands due on it. The
 * timeline is then written in order of time, with waits between its entries, so voices that were
 * read one after the other sound together. Bad input ends in an exception before any bytes are
 * returned.
 */
#include "gamebuilder/tune.h"

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "core/audio/bam.h"
#include "core/audio/instruments.h"
#include "core/util/numbers.h"

namespace quendral {
namespace {

constexpr int max_voices = 9;  // the tenth MIDI channel plays only drums
// A wait is a single byte, the base plus the number of steps, so this is the most that fits into
// one.
constexpr int longest_wait = 0xFF - bam_wait_base;

struct Note {
    std::optional<int> pitch;  // none: a rest
    int beats = 1;
};

// The commands that fall on each step.
using Timeline = std::map<int, Bytes>;

void require(bool holds, const std::string& complaint) {
    if (!holds) throw std::invalid_argument("bam_song: " + complaint);
}

// The command and its number share one byte; for notes and instruments the number is the channel.
std::uint8_t command(BamCommand kind, int number = 0) {
    return static_cast<int>(kind) + number;
}

// A letter's place in the string is its semitone above C, the blanks standing for the black keys.
// "C4" gives 12 * 5 + 0 = 60 and "F#3" gives 12 * 4 + 5 + 1 = 54.
int parse_pitch(const std::string& name) {
    constexpr std::string_view octave_letters = "C D EF G A B";
    const std::size_t semitone = octave_letters.find(name[0]);
    // Has to come before the accidental is cut out, as size() - 2 would wrap around for a shorter
    // name.
    require(
        name.size() >= 2 && semitone != std::string_view::npos && inrange(name.back(), '0', '8'),
        "no such note: " + name);
    const std::string accidental = name.substr(1, name.size() - 2);
    require(accidental.empty() || accidental == "#" || accidental == "b", "no such note: " + name);
    const int octave = name.back() - '0';
    const int natural = 12 * (octave + 1) + static_cast<int>(semitone);
    if (accidental.empty()) return natural;
    return accidental == "#" ? natural + 1 : natural - 1;
}

Note parse_note(const std::string& word) {
    const std::size_t colon = word.find(':');
    const std::string name = word.substr(0, colon);
    Note note;
    if (name != "-") note.pitch = parse_pitch(name);
    if (colon != std::string::npos) note.beats = std::stoi(word.substr(colon + 1));
    require(note.beats > 0, "a note without length: " + word);
    return note;
}

// Each voice starts again at step 0. With a beat of 4, "C5 E5" switches C5 on at 0 and off at 4,
// and E5 on at 4 and off at 8. The off at 4 is stored before the on, so the new note is not cut
// short.
void add_voice(Timeline& timeline, const std::string& notes, int channel, int beat) {
    std::istringstream words(notes);
    int now = 0;
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        const Note note = parse_note(word);
        // This reference outlives the insertion below, because a map does not move its elements.
        Bytes& start = timeline[now];
        now += note.beats * beat;
        Bytes& end = timeline[now];  // made for a rest too, so that a closing one is waited out
        if (!note.pitch) continue;
        start.push_back(command(BamCommand::NoteOn, channel));
        start.push_back(*note.pitch);
        end.push_back(command(BamCommand::NoteOff, channel));
    }
}

void write_timeline(Bytes& song, const Timeline& timeline) {
    int now = 0;
    for (const auto& [step, commands] : timeline) {
        // A gap longer than one wait byte can hold is split over several.
        while (now < step) {
            const int wait = std::min(step - now, longest_wait);
            song.push_back(bam_wait_base + wait);
            now += wait;
        }
        song.insert(song.end(), commands.begin(), commands.end());
    }
}

}  // namespace

Bytes bam_song(const Tune& tune) {
    require(std::ssize(tune.voices) <= max_voices, "too many voices");
    require(tune.beat > 0, "a beat without length");
    require(inrange(tune.repeats, 0, bam_max_repeats), "too many repeats");

    Bytes song(bam_magic.begin(), bam_magic.end());
    Timeline timeline;
    for (int channel = 0; channel < std::ssize(tune.voices); ++channel) {
        const TuneVoice& voice = tune.voices[channel];
        require(inrange(voice.program, 0, midi_program_count - 1), "no such program");
        song.push_back(command(BamCommand::Instrument, channel));
        for (const std::uint8_t value : programinstrument(voice.program)) song.push_back(value);
        add_voice(timeline, voice.notes, channel, tune.beat);
    }
    // Placed behind the instruments, so that a repeat plays the notes without setting those again.
    song.push_back(command(BamCommand::Label));
    write_timeline(song, timeline);
    song.push_back(command(BamCommand::Jump));
    song.push_back(tune.repeats);
    song.push_back(command(BamCommand::End));
    return song;
}

Bytes wav_sound(std::span<const std::int16_t> samples) {
    Bytes file;
    const auto text = [&](std::string_view letters) {
        for (const char letter : letters) file.push_back(letter);
    };
    // Writes the low byte first, as WAV demands. A negative sample keeps its two's complement: -2
    // becomes FE FF.
    const auto number = [&](std::size_t value, int size) {
        for (int byte = 0; byte < size; ++byte) file.push_back(value >> 8 * byte & 0xFF);
    };
    text("RIFF");
    // The 36 bytes are "WAVE" (4), the format with its header (8 + 16) and the header of the data
    // (8).
    number(36 + samples.size_bytes(), 4);  // all that follows
    text("WAVEfmt ");
    number(16, 4);  // the length of the format
    number(1, 2);   // plain samples
    number(1, 2);   // channels
    number(wav_sample_rate, 4);
    number(wav_sample_rate * 2, 4);  // bytes a second
    number(2, 2);                    // bytes a sample
    number(16, 2);                   // bits a sample
    text("data");
    number(samples.size_bytes(), 4);
    for (const std::int16_t sample : samples) number(sample, 2);
    return file;
}

}  // namespace quendral
