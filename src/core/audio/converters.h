// Converting MP3 files to Ogg Vorbis with two outside programs, madplay and oggenc.
#pragma once

#include <string>

namespace quendral {

// Looks in "support", in the current folder and then on PATH. Empty when not found.
std::string findhelper(const std::string& name);

// Searched for once in a run.
const std::string& findmadplay();
const std::string& findoggenc();

bool canconvertmp3();
bool canencodeogg();

// A failure is told only to the debug log.
void mp3_to_wav(const std::string& mp3, const std::string& wav);
void wav_to_ogg(const std::string& wav, const std::string& ogg, int quality);
void mp3_to_ogg(const std::string& mp3, const std::string& ogg, int quality);

}  // namespace quendral
