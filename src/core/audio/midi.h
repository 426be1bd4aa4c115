// The little that the engine knows of standard MIDI files.
#pragma once

#include <cstdint>
#include <span>

namespace quendral {

// Status bytes. The first five carry a channel in their low half.
constexpr int midi_note_off = 0x80;
constexpr int midi_note_on = 0x90;
constexpr int midi_controller = 0xB0;
constexpr int midi_program = 0xC0;
constexpr int midi_pressure = 0xD0;
constexpr int midi_system = 0xF0;
constexpr int midi_meta = 0xFF;

constexpr int meta_end_of_track = 0x2F;
constexpr int meta_tempo = 0x51;

enum class MidiCondition { Unplayable, NoLength, Sound };

// What the mixer's synthesiser will make of a file.
MidiCondition examine_midi(std::span<const std::uint8_t> bytes);

}  // namespace quendral
