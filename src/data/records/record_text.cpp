/*
 * Reads and writes bytes, flags and strings packed in arrays of words. The byte and word string
 * functions go through word_at and put_word, which absorb an index outside the array, so they can
 * run past a short record. Their readers clamp the stored length to the caller's maximum;
 * readintstrat has no maximum and stops at the end of the array instead.
 */
#include "data/records/record_text.h"

#include <cstdint>

#include "core/util/log.h"
#include "core/util/numbers.h"
#include "core/util/text.h"

namespace quendral {
namespace {

int word_at(ConstWords words, int index) {
    return isindex(index, words) ? words[index] : 0;
}

void put_word(Words words, int index, int value) {
    if (isindex(index, words)) words[index] = value;
}

int code_at(std::string_view text, int index) {
    // The cast keeps characters above 127 from turning negative, and the 0 past the end serves as
    // padding.
    return index < textlength(text) ? static_cast<std::uint8_t>(text[index]) : 0;
}

}  // namespace

int readarraybyte(ConstWords words, int n) {
    return word_at(words, floordiv(n, 2)) >> 8 * floormod(n, 2) & 0xFF;
}

void writearraybyte(Words words, int n, int value) {
    if (!inrange(value, 0, 0xFF)) {
        logdebug("Warning: {} is not an 8-bit number. Discarding bits: {}", value, value & ~0xFF);
    }
    const int index = floordiv(n, 2);
    const int shift = 8 * floormod(n, 2);
    const int other_byte = word_at(words, index) & ~(0xFF << shift);
    // Writing 0xAB as byte 1 of 0x1234 keeps 0x34 and gives 0xAB34, which the cast turns into
    // -21708.
    put_word(words, index, static_cast<std::int16_t>(other_byte | (value & 0xFF) << shift));
}

int readbitflag(ConstWords words, int word, int bit) {
    return readbit(words, word, bit) ? -1 : 0;
}

std::string readbytestr(ConstWords words, int offset, int max_length) {
    const int length = clampint(word_at(words, offset), 0, max_length);
    std::string text;
    for (int i = 0; i < length; ++i) {
        text += static_cast<char>(readarraybyte(words, 2 * (offset + 1) + i));
    }
    return text;
}

void writebytestr(std::string_view text, Words words, int offset, int max_length) {
    text = text.substr(0, max_length);
    put_word(words, offset, textlength(text));
    // An odd maximum is rounded up to whole words, so 15 covers 16 bytes and no old text stays
    // behind a shorter one.
    for (int i = 0; i < max_length + max_length % 2; ++i) {
        writearraybyte(words, 2 * (offset + 1) + i, code_at(text, i));
    }
}

std::string readwordstr(ConstWords words, int offset, int max_length, int skip) {
    const int length = clampint(word_at(words, offset), 0, max_length);
    std::string text;
    for (int i = 0; i < length; ++i) {
        const int code = word_at(words, offset + skip + 1 + i);
        // A dropped word still counts toward the length, so the text may come out shorter than
        // stored.
        if (inrange(code, 0, 0xFF)) text += static_cast<char>(code);
    }
    return text;
}

void writewordstr(std::string_view text, Words words, int offset, int max_length, int skip) {
    put_word(words, offset, smaller(textlength(text), max_length));
    for (int i = 0; i < max_length; ++i) put_word(words, offset + skip + 1 + i, code_at(text, i));
}

std::string readintstrat(ConstWords ints, int index) {
    std::string text;
    // A length of 6 takes four characters from the first int after it and two from the next.
    for (int i = 0; i < word_at(ints, index) && isindex(index + 1 + i / 4, ints); ++i) {
        text += static_cast<char>(ints[index + 1 + i / 4] >> 8 * (i % 4));
    }
    return text;
}

}  // namespace quendral
