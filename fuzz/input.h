// A fuzzer's bytes, read as a series of decisions. Any bytes at all make a sensible series.
#pragma once

#include <cstdint>
#include <iterator>
#include <span>

#include "core/io/file.h"

namespace quendral::fuzz {

using ByteView = std::span<const std::uint8_t>;

// Past its end it reads as zeros.
class Input {
public:
    explicit Input(ByteView bytes) : bytes(bytes) {}

    bool empty() const { return bytes.empty(); }
    ByteView rest() const { return bytes; }

    // Splits off a part, so that a change within it leaves the meaning of what follows alone.
    Input take(std::size_t count);

    int byte();
    int word();  // unsigned
    int below(int count) { return (count > 256 ? word() : byte()) % count; }
    bool one_in(int odds) { return below(odds) == odds - 1; }

    template <class Choices>
    const auto& among(const Choices& choices) {
        return choices[below(static_cast<int>(std::size(choices)))];
    }

    // Mostly small, which as a kind or a record number leads to more code; else at some limit.
    int number();

private:
    ByteView bytes;
};

// The same random bytes for the same seed.
Bytes noise(int seed, int size);

// Changes one word, the same field of every record, or words all over.
void edit_words(Bytes& bytes, Input& input, int record_words = 0);

// The same, or now and then cuts the file short or pads it.
void edit_file(Bytes& bytes, Input& input, int record_words = 0);

constexpr int edit_size = 10;  // bytes of input: enough to choose a file and edit it

}  // namespace quendral::fuzz
