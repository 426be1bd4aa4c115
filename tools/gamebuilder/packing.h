// Putting the bytes of a lump together.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "core/io/words.h"
#include "data/records/game_file.h"

namespace quendral {

inline void append(Bytes& bytes, std::span<const std::uint8_t> more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

// Cut, or padded with zeros.
inline Bytes sized(Bytes bytes, int size) {
    bytes.resize(size);
    return bytes;
}

inline Bytes word_bytes(std::initializer_list<int> words) {
    return wordstobytes(words);
}

inline Bytes text_bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

inline Bytes length_byte_text(std::string_view text) {
    return text_bytes(static_cast<char>(text.size()) + std::string(text));
}

// The images of all the records, back to back.
template <class Records, class ToBytes>
Bytes joined(const Records& records, ToBytes image) {
    Bytes bytes;
    for (const auto& record : records) append(bytes, image(record));
    return bytes;
}

// As a Game names it.
inline std::string map_lump_name(int map, MapLump lump) {
    const auto letter = static_cast<char>(lump);
    return map < 100 ? fmt::format(".{}{:02}", letter, map) : fmt::format("{}.{}", map, letter);
}

}  // namespace quendral
