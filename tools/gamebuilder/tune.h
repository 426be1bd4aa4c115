// Songs and sounds for a game, as the bytes of their files.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/io/file.h"

namespace quendral {

// Notes are words such as "C4" (middle C), "F#3" and "Bb5"; "-" is a rest. Each lasts one beat, or
// as many as follow a colon: "G4:3". A "|" is only there for the reader.
struct TuneVoice {
    int program = 0;  // General MIDI, 0..127
    std::string notes;
};

// The player starts a song again when it is over, that is when its longest voice is.
//
//     bam_song({.voices = {{73, "C5 E5 G5:2 | - G5 C6:2"}, {32, "C3:4 | G2:4"}}})
struct Tune {
    int beat = 4;                   // in steps of 54 ms
    std::vector<TuneVoice> voices;  // at most nine
    int repeats = 0;                // a loop inside the song: it is played this often again
};

// Throws std::invalid_argument for a tune that cannot be written.
Bytes bam_song(const Tune& tune);

constexpr int wav_sample_rate = 22050;

// One channel of 16-bit samples.
Bytes wav_sound(std::span<const std::int16_t> samples);

}  // namespace quendral
