// The bank that pairs the FM instruments of BAM songs with General MIDI programs.
#pragma once

#include <array>
#include <cstdint>

namespace quendral {

constexpr int midi_program_count = 128;

// Synthesiser registers. Five pairs, modulator then carrier: character, level, attack and decay,
// sustain and release, waveform. Then the feedback.
using FmInstrument = std::array<std::uint8_t, 11>;

// The bank's instrument for a program 0..127. Programs 87 and 91 share theirs with 38 and 23.
FmInstrument programinstrument(int program);

// The program that plays an instrument; 0, the piano, for one that the bank lacks.
int matchinstrument(const FmInstrument& instrument);

}  // namespace quendral
