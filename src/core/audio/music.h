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

MusicFormat getmusictype(const std::string& path);

// Songs loop until they are stopped.
void playsong(int song);
void playsongfile(const std::string& path);
void stopsong();
void resumesong();

void setmusicvolume(int volume);
int getmusicvolume();
void fademusic(int volume);

}  // namespace quendral
