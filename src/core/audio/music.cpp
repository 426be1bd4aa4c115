/*
 * Plays one song at a time through SDL_mixer and keeps the two music volumes. playsong picks a
 * file, playsongfile has a BAM song converted to a temporary MIDI file, and start_song loads,
 * checks and starts the result. Everything works on the one `music` state, whose `song_is_midi`
 * decides which volume is read and set. A song is loaded only while the device is open, and
 * close_music drops it before the device closes.
 */
#include "core/audio/music.h"

#include <array>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <SDL_mixer.h>

#include "core/audio/bam.h"
#include "core/audio/midi.h"
#include "core/audio/mixer.h"
#include "core/io/files.h"
#include "core/io/paths.h"
#include "core/util/log.h"
#include "core/util/numbers.h"
#include "core/util/text.h"
#include "platform/clock.h"

namespace quendral {
namespace {

constexpr int opening_midi_volume = 8;
constexpr int fallback_mixer_volume = 64;
constexpr int fade_step_ms = 10;
constexpr int loop_forever = -1;
constexpr int play_once = 1;
constexpr int query_volume = -1;

// A BAM song of a few bytes can unroll to megabytes, and a game may hold any number of them.
constexpr std::size_t most_converted_files = 20;

// The names must be in lower case, as getmusictype lowers an extension before it compares.
constexpr std::array<std::pair<std::string_view, MusicFormat>, 9> format_extensions{{
    {"bam", MusicFormat::Bam},
    {"mid", MusicFormat::Midi},
    {"xm", MusicFormat::Xm},
    {"it", MusicFormat::It},
    {"wav", MusicFormat::Wav},
    {"ogg", MusicFormat::Ogg},
    {"mp3", MusicFormat::Mp3},
    {"s3m", MusicFormat::S3m},
    {"mod", MusicFormat::Mod},
}};

// In order of preference.
constexpr std::array song_extensions{"mid", "mp3", "ogg", "mod", "xm", "s3m", "it", "bam"};

// Mix_FreeMusic also halts the song if it is playing, so resetting the pointer is enough to
// silence it.
struct MusicFreer {
    void operator()(Mix_Music* song) const { Mix_FreeMusic(song); }
};

struct MusicState {
    std::unique_ptr<Mix_Music, MusicFreer> song;
    bool song_is_midi = true;
    int midi_volume = 0;
    int other_volume = max_music_volume;
    int original_mixer_volume = none;  // put back when the device closes
    std::vector<std::string> converted_files;
};

MusicState music;

// Returns a reference, so that setmusicvolume can write through it. A converted BAM song counts as
// MIDI.
int& current_volume() {
    return music.song_is_midi ? music.midi_volume : music.other_volume;
}

// Maps 0..15 to the mixer's 0..128: 1 becomes 16, 8 becomes 72 and 15 becomes 128. Zero is set
// apart, or it would still sound at 8.
void send_volume(int volume) {
    Mix_VolumeMusic(volume == 0 ? 0 : volume * 8 + 8);
}

void delete_converted_files() {
    for (const auto& file : music.converted_files) deletefile(file);
    music.converted_files.clear();
}

// The length in the name tells apart songs of one name from different games or folders.
std::string midi_version_of(const std::string& bam) {
    // A song of 5000 bytes, 0x1388, gets "-388" in its name. A file that is already there is used
    // without converting again.
    auto midi = fmt::format("{}{}-{:x}.bmd", tempdir, getfilename(bam), filesize(bam) & 0xFFF);
    if (!isfile(midi)) {
        if (music.converted_files.size() >= most_converted_files) delete_converted_files();
        // This may make no file. The path is returned all the same, and start_song then finds
        // nothing to load.
        convertbam(bam, midi);
        music.converted_files.push_back(midi);
    }
    return midi;
}

// The mixer takes any file for a MIDI song and reads it only as it plays. Looping one that is
// damaged, or has no length, would hang the mixer's thread and the game with it.
MidiCondition condition_of_song(const std::string& path) {
    if (!music.song) return MidiCondition::Unplayable;
    if (Mix_GetMusicType(music.song.get()) != MUS_MID) return MidiCondition::Sound;
    // A file that cannot be read counts as empty, which examine_midi finds unplayable.
    return examine_midi(readfile(path).value_or(Bytes{}));
}

void start_song(const std::string& path, bool is_midi) {
    // The former song ends here, even if the new one turns out to be unplayable.
    music.song.reset();
    if (isfile(path)) music.song.reset(Mix_LoadMUS(matchcase(path).c_str()));
    const MidiCondition condition = condition_of_song(path);
    if (condition == MidiCondition::Unplayable) {
        music.song.reset();
        logdebug("Could not load song {}", path);
        return;
    }
    if (music.original_mixer_volume == none) {
        // Must come before the first send_volume, or the engine's own volume would be taken for
        // the original. Asking for -1 changes nothing.
        music.original_mixer_volume = Mix_VolumeMusic(query_volume);
    }
    music.song_is_midi = is_midi;
    // The volume goes first, or a song that is to be faded in could start with a loud moment.
    send_volume(music.midi_volume == 0 ? 0 : current_volume());
    Mix_PlayMusic(music.song.get(),
                  condition == MidiCondition::NoLength ? play_once : loop_forever);
}

}  // namespace

// Each opening of the device puts the MIDI volume back to 8, whatever was set before; the other
// volume is kept.
void start_music() {
    music.midi_volume = opening_midi_volume;
}

void close_music() {
    music.song.reset();
    const int original = music.original_mixer_volume;
    Mix_VolumeMusic(original > 0 ? original : fallback_mixer_volume);
    delete_converted_files();
}

MusicFormat getmusictype(const std::string& path) {
    if (path.empty() || path.ends_with('/') || isdir(path)) return MusicFormat::None;
    const std::string extension = lowercase(getext(path));
    // Only a number that survives the round trip counts: "12" does, while "012" cannot, as
    // to_string writes no leading zero.
    if (std::to_string(parseint(extension)) == extension) return MusicFormat::Bam;
    for (const auto& [known, format] : format_extensions) {
        if (extension == known) return format;
    }
    logdebug("unknown format: {} - {}", path, extension);
    return MusicFormat::None;
}

void playsong(int song) {
    for (const char* extension : song_extensions) {
        const std::string path = playfile(fmt::format("song{}.{}", song, extension));
        // The first file found is final: a damaged song5.mid is not replaced by song5.ogg.
        if (isfile(path)) return playsongfile(path);
    }
    const std::string old_lump = lumpfile(fmt::format(".{}", song));
    if (isfile(old_lump)) playsongfile(old_lump);
}

void playsongfile(const std::string& path) {
    const MusicFormat format = getmusictype(path);
    if (!audio_is_open()) return;
    // For a path of nothing but spaces the search gives npos, and npos + 1 is 0, so the result is
    // empty.
    const std::string file = path.substr(0, path.find_last_not_of(' ') + 1);
    if (format == MusicFormat::Bam) {
        start_song(midi_version_of(file), true);
    } else {
        // An unknown format is still offered to the mixer, under the volume for songs other than
        // MIDI.
        start_song(file, format == MusicFormat::Midi);
    }
}

void stopsong() {
    // A loaded song implies an open device, so this needs no check of audio_is_open.
    if (!music.song) return;
    Mix_HaltMusic();
    music.song_is_midi = true;
}

void resumesong() {
    if (music.song) Mix_ResumeMusic();
}

void setmusicvolume(int volume) {
    current_volume() = clampint(volume, 0, max_music_volume);
    if (audio_is_open()) send_volume(current_volume());
}

int getmusicvolume() {
    return current_volume();
}

void fademusic(int volume) {
    const int target = clampint(volume, 0, max_music_volume);
    const int start = getmusicvolume();
    const int step = target >= start ? 1 : -1;
    // Both ends are included and the caller is blocked meanwhile: from 8 to 5 sets 8, 7, 6 and 5
    // and takes about 40 ms. With equal ends the volume is set once.
    for (int level = start; level != target + step; level += step) {
        setmusicvolume(level);
        platform::sleep_ms(fade_step_ms);
    }
}

}  // namespace quendral
