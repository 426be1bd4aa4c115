// BSAVE files: a seven-byte header, then words.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/io/file.h"
#include "core/io/words.h"

namespace quendral {

constexpr int bsave_header_size = 7;

// A whole file: the header, then `data`.
Bytes bsaveimage(std::span<const std::uint8_t> data);

// A missing or foreign file shows `error` on the fatal-error screen. False when nothing was loaded.
// Only the words that the file holds are changed.
bool loadbsave(const std::string& path, Words words, std::string_view error);
bool storebsave(const std::string& path, ConstWords words, int byte_count);

}  // namespace quendral
