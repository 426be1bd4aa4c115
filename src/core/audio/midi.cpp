#include "core/audio/midi.h"

#include <algorithm>
#include <string_view>

namespace quendral {
namespace {

constexpr int header_size = 6;
constexpr int last_format = 2;
constexpr int max_tracks = 127;                 // the synthesiser reads no more
constexpr std::uint32_t timecode_bit = 0x8000;  // in the division; the synthesiser needs beats
constexpr int max_chunk_size = 0xFFFFFF;
constexpr int max_varlen_bytes = 4;

constexpr int meta_timecode_offset = 0x54;
constexpr int meta_time_signature = 0x58;
constexpr int meta_key_signature = 0x59;

// Reads big-endian numbers and chunks. Reading past the end marks it as faulty.
struct Reader {
    std::span<const std::uint8_t> unread;
    bool cut_short = false;  // a chunk that claims to be longer than it is
    bool faulty = false;

    void require(bool condition) { faulty = faulty || !condition; }

    std::span<const std::uint8_t> take(std::size_t count) {
        require(count <= unread.size());
        const auto taken = unread.first(std::min(count, unread.size()));
        unread = unread.subspan(taken.size());
        return taken;
    }

    std::uint32_t number(int size) {
        std::uint32_t value = 0;
        for (const std::uint8_t byte : take(size)) value = value << 8 | byte;
        return value;
    }

    std::uint32_t varlen() {
        std::uint32_t value = 0;
        for (int i = 0; i < max_varlen_bytes; ++i) {
            const std::uint32_t byte = number(1);
            value = value << 7 | (byte & 0x7F);
            if (byte <= 0x7F) return value;
        }
        faulty = true;
        return 0;
    }

    Reader chunk(std::string_view name) {
        require(std::ranges::equal(take(name.size()), name));
        const std::size_t length = number(4);
        require(length <= max_chunk_size);
        const auto contents = take(std::min(length, unread.size()));
        return {.unread = contents, .cut_short = contents.size() < length};
    }
};

bool suits_meta_event(std::uint32_t type, std::size_t length) {
    switch (type) {
        case meta_end_of_track: return length == 0;
        case meta_tempo: return length == 3;
        case meta_timecode_offset: return length == 5;
        case meta_time_signature: return length == 4;
        case meta_key_signature: return length == 2;
        default: return true;
    }
}

// Passes over what follows a status byte. False for the event that ends the track.
bool skip_event(Reader& track, std::uint32_t status) {
    if (status == midi_meta) {
        const std::uint32_t type = track.number(1);
        track.require(suits_meta_event(type, track.take(track.varlen()).size()));
        return type != meta_end_of_track;
    }
    if (status == midi_system) {
        track.take(track.varlen());
        return true;
    }
    track.require(status >= midi_note_off && status < midi_system);
    const std::uint32_t kind = status & 0xF0;
    track.take(kind == midi_program || kind == midi_pressure ? 1 : 2);
    return true;
}

// Answers whether the track lasts for any time. The synthesiser drops some system events, so a wait
// counts only once a channel's event or the end mark has followed it.
bool read_track(Reader& track) {
    bool waited = false;
    bool takes_time = false;
    std::uint32_t status = 0;  // an event without one repeats the last
    while (!track.unread.empty() && !track.faulty) {
        if (track.varlen() != 0) waited = true;
        if (!track.unread.empty() && track.unread[0] >= midi_note_off) status = track.number(1);
        if (!skip_event(track, status)) return waited;
        if (status < midi_system) takes_time = waited;
    }
    track.require(!track.cut_short);  // a wrong length is harmless only with an end mark
    return takes_time;
}

}  // namespace

MidiCondition examine_midi(std::span<const std::uint8_t> bytes) {
    Reader file{bytes};
    Reader header = file.chunk("MThd");
    file.require(header.unread.size() == header_size && !header.cut_short);
    file.require(header.number(2) <= last_format);
    const std::uint32_t tracks = header.number(2);
    file.require(tracks <= max_tracks);
    file.require((header.number(2) & timecode_bit) == 0);

    bool takes_time = false;
    for (std::uint32_t n = 0; n < tracks && !file.faulty; ++n) {
        Reader track = file.chunk("MTrk");
        if (read_track(track)) takes_time = true;
        file.require(!track.faulty);
    }
    if (file.faulty) return MidiCondition::Unplayable;
    return takes_time ? MidiCondition::Sound : MidiCondition::NoLength;
}

}  // namespace quendral
