/*
 * Converts between bytes and the words that games see, and reaches single bits and characters
 * inside word arrays. The low byte comes first throughout, and signedword joins two bytes wherever
 * a signed value is needed. Bit and text access is checked against the array's end by holdsbit and
 * bytesinside.
 */
#include "core/io/words.h"

#include <algorithm>

#include "core/util/log.h"
#include "core/util/text.h"

namespace quendral {
namespace {

constexpr int bits_per_word = 16;

int signedword(int low, int high) {
    // `low` may be a whole word, as in writebufstring, so it is masked. The narrowing gives the
    // sign: bytes FE FF become -2.
    return static_cast<std::int16_t>((low & 0xFF) | high << 8);
}

bool holdsbit(ConstWords words, int word, int bit) {
    // Subtracting on the right avoids an overflow in `word` plus the offset. In ten words, bit 31
    // from word 8 is in word 9, and bit 32 is refused.
    return word >= 0 && bit >= 0 && bit / bits_per_word < std::ssize(words) - word;
}

// How many of `length` bytes from `offset` on lie inside the array.
int bytesinside(ConstWords words, int offset, int length) {
    // Five words hold 10 bytes, so 4 bytes from offset 8 are cut to 2. An offset past the end
    // gives a negative count, and the callers' loops do not run.
    return offset < 0 ? 0 : std::min(length, 2 * static_cast<int>(words.size()) - offset);
}

}  // namespace

std::vector<int> bytestowords(std::span<const std::uint8_t> bytes) {
    std::vector<int> words(bytes.size() / 2);
    for (std::size_t i = 0; i < words.size(); ++i) {
        words[i] = signedword(bytes[2 * i], bytes[2 * i + 1]);
    }
    if (bytes.size() % 2 != 0) words.push_back(bytes.back());
    return words;
}

Bytes wordstobytes(ConstWords words) {
    Bytes bytes(2 * words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        bytes[2 * i] = static_cast<std::uint8_t>(words[i]);
        bytes[2 * i + 1] = static_cast<std::uint8_t>(words[i] >> 8);
    }
    return bytes;
}

void fillwords(Words words, std::span<const std::uint8_t> bytes) {
    // An odd count still fits: 5 bytes fill 3 words, and the last one is overwritten whole.
    const auto fitting = bytes.first(std::min(bytes.size(), 2 * words.size()));
    std::ranges::copy(bytestowords(fitting), words.begin());
}

Bytes leadingbytes(ConstWords words, std::size_t count) {
    // The word count is rounded up, so 5 bytes take 3 words, and the resize cuts the sixth byte or
    // adds missing zeros.
    Bytes bytes = wordstobytes(words.first(std::min(words.size(), (count + 1) / 2)));
    bytes.resize(count);
    return bytes;
}

void setbit(Words words, int word, int bit, bool value) {
    if (!holdsbit(words, word, bit)) {
        logdebug("setbit overflow: ub {}, w {}, b {}, v {:d}", std::ssize(words) - 1, word, bit,
                 value);
        return;
    }
    // Bit 20 from word 2 is bit 4 of word 3, with the mask 16.
    int& bits = words[word + bit / bits_per_word];
    const int mask = 1 << bit % bits_per_word;
    bits = value ? bits | mask : bits & ~mask;
}

bool readbit(ConstWords words, int word, int bit) {
    if (!holdsbit(words, word, bit)) {
        logdebug("readbit overflow: ub {}, w {}, b {}", std::ssize(words) - 1, word, bit);
        return false;
    }
    return (words[word + bit / bits_per_word] >> bit % bits_per_word & 1) != 0;
}

std::string readbufstring(ConstWords words, int offset, int length) {
    std::string text;
    const int count = bytesinside(words, offset, length);
    for (int i = 0; i < count; ++i) {
        const int at = offset + i;
        text += static_cast<char>(at % 2 == 0 ? words[at / 2] : words[at / 2] >> 8);
    }
    return text;
}

void writebufstring(std::string_view text, Words words, int offset) {
    const int count = bytesinside(words, offset, textlength(text));
    for (int i = 0; i < count; ++i) {
        const int at = offset + i;
        const int code = static_cast<std::uint8_t>(text[i]);
        // An even offset replaces the whole word and clears its high byte; an odd one keeps the
        // low byte. "AB" at 0 makes 65, then 65 + 66 * 256 = 16961.
        words[at / 2] = at % 2 == 0 ? code : signedword(words[at / 2], code);
    }
}

}  // namespace quendral
