// For tests that write their lumps by hand, so as not to share a mistake with any encoder.
#pragma once

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/io/paths.h"
#include "support/sandbox.h"

namespace quendral {

// The sandbox is the play folder and the temp folder, and the game's lumps are named "g".
class LooseLumps : public testing::Test {
protected:
    LooseLumps() {
        playdir = sandbox.path();
        tempdir = sandbox.path() + "/";
        lumpprefix = sandbox.path("g");
    }

    Sandbox sandbox;
};

// Word i holds 1000 + i, so that a field's value tells where it came from.
inline std::vector<int> numbered_words(int count) {
    std::vector<int> words(count);
    std::iota(words.begin(), words.end(), 1000);
    return words;
}

// The record as number n of a lump whose other records are zeros.
inline std::vector<int> as_record(int n, std::vector<int> words) {
    words.insert(words.begin(), n * words.size(), 0);
    return words;
}

inline void write_bsave(const std::string& path, const std::vector<int>& words) {
    const std::size_t length = 2 * words.size();
    std::string bytes{'\xFD', '\x99', '\x99', 0, 0, char(length), char(length >> 8)};
    for (const int word : words) bytes += {char(word), char(word >> 8)};
    write_text(path, bytes);
}

}  // namespace quendral
