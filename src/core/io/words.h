// Game data in memory: signed little-endian 16-bit words, held one to an int.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/io/file.h"

namespace quendral {

using Words = std::span<int>;
using ConstWords = std::span<const int>;

std::vector<int> bytestowords(std::span<const std::uint8_t> bytes);  // an odd byte fills a word
Bytes wordstobytes(ConstWords words);

// Converts as many of the bytes as fit, and leaves the words after them alone.
void fillwords(Words words, std::span<const std::uint8_t> bytes);

// The first `count` bytes of the words, with zeros past their end.
Bytes leadingbytes(ConstWords words, std::size_t count);

// Bit `bit`, counted from word `word`. One beyond the array is logged and skipped.
void setbit(Words words, int word, int bit, bool value);
bool readbit(ConstWords words, int word, int bit);

// Text at a byte offset, two characters to a word. It is cut off at the end of the array.
std::string readbufstring(ConstWords words, int offset, int length);
void writebufstring(std::string_view text, Words words, int offset);

}  // namespace quendral
