#include "core/audio/midi.h"

#include <algorithm>

namespace quendral {
namespace {

// What is still to be read. Past its end there are zeros.
using Unread = std::span<const std::uint8_t>;

Unread take(Unread& bytes, std::size_t count) {
    const Unread taken = bytes.first(std::min(count, bytes.size()));
    bytes = bytes.subspan(taken.size());
    return taken;
}

std::uint32_t take_number(Unread& bytes, int size) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : take(bytes, size)) value = value << 8 | byte;
    return value;
}

std::uint32_t take_varlen(Unread& bytes) {
    std::uint32_t value = 0;
    for (bool more = true; more;) {
        const std::uint32_t byte = take_number(bytes, 1);
        value = value << 7 | (byte & 0x7F);
        more = byte > 0x7F;
    }
    return value;
}

Unread take_chunk(Unread& file) {
    take(file, 4);  // its name
    const std::uint32_t length = take_number(file, 4);
    return take(file, length);
}

bool track_takes_time(Unread track) {
    int status = 0;  // an event without one repeats the last
    while (!track.empty()) {
        if (take_varlen(track) != 0) return true;
        if (!track.empty() && track.front() >= midi_note_off) status = take_number(track, 1);
        if (status == midi_meta && take_number(track, 1) == meta_end_of_track) break;
        const int kind = status & 0xF0;
        const int channel_data = kind == midi_program || kind == midi_pressure ? 1 : 2;
        take(track, kind == midi_system ? take_varlen(track) : channel_data);
    }
    return false;
}

}  // namespace

bool midi_takes_time(std::span<const std::uint8_t> file) {
    Unread header = take_chunk(file);
    take(header, 2);  // the format
    for (std::uint32_t tracks = take_number(header, 2); tracks > 0; --tracks) {
        if (track_takes_time(take_chunk(file))) return true;
    }
    return false;
}

}  // namespace quendral
