// BAM songs, the engine's own format: a stream of commands for an FM synthesiser. The mixer
// cannot play them, so they are turned into standard MIDI files.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/io/file.h"

namespace quendral {

constexpr std::string_view bam_magic = "CBMF";

// The high half of a command byte; the low half is a channel or a label.
enum class BamCommand : std::uint8_t {
    End = 0x00,
    NoteOn = 0x10,  // then the note
    NoteOff = 0x20,
    Instrument = 0x30,  // then an FmInstrument
    Label = 0x50,
    Jump = 0x60,  // then a count
    Return = 0x70,
};

// A byte above `bam_wait_base` waits for as many steps as it is above. A step lasts 54 ms.
constexpr int bam_wait_base = 0x7F;

// A jump's count is the number of repeats, up to this.
constexpr int bam_max_repeats = 253;

// Nothing when `bam` is no BAM song.
std::optional<Bytes> bam_to_midi(std::span<const std::uint8_t> bam);

// An empty `midi_path` stands for `bam_path` + ".mid". What is no BAM song makes no file.
void convertbam(const std::string& bam_path, const std::string& midi_path);

}  // namespace quendral
