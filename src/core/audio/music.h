// Songs and the music volume.
#pragma once

#include <string>

namespace quendral {

constexpr int max_music_volume = 15;

// Bit codes, so that a mask can name several.
enum class MusicFormat {
    None = 0,
    Bam = 1,
    Midi = 2,
    Mod = 4,
    Ogg = 8,
    Mp3 = 16,
    Xm = 32,
    It = 64,
    S3m = 128,
    Wav = 256
};

// Masks of MusicFormat codes.
constexpr int music_formats = 255;
constexpr int music_formats_without_mp3 = 239;
constexpr int sound_formats = 280;  // WAV, Ogg and MP3
constexpr int sound_formats_without_mp3 = 264;

// Goes by the extension alone; a number there is an old BAM lump.
MusicFormat getmusictype(const std::string& path);

// Songs loop until they are stopped.
void playsong(int song);
void playsongfile(const std::string& path);
void stopsong();
void resumesong();

// MIDI songs, and silence, have one volume; all other songs share another. These work on the one
// that suits the current song.
void setmusicvolume(int volume);
int getmusicvolume();
void fademusic(int volume);

}  // namespace quendral
