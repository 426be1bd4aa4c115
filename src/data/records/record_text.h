// The forms that text and bytes take inside records of words. Whatever lies beyond the array reads
// as 0 and is not written.
#pragma once

#include <string>
#include <string_view>

#include "core/io/words.h"

namespace quendral {

// Two bytes to a word, low byte first. A value that is no byte is logged and cut.
int readarraybyte(ConstWords words, int n);
void writearraybyte(Words words, int n, int value);

// -1 when set, else 0.
int readbitflag(ConstWords words, int word, int bit);

// A length word, then two characters to a word. The writers cut the text to fit.
std::string readbytestr(ConstWords words, int offset, int max_length);
void writebytestr(std::string_view text, Words words, int offset, int max_length);

// A length word, `skip` unused words, then one character to a word. Words that are no character
// are dropped.
std::string readwordstr(ConstWords words, int offset, int max_length, int skip = 0);
void writewordstr(std::string_view text, Words words, int offset, int max_length, int skip = 0);

// A length, then four characters to a 32-bit int.
std::string readintstrat(ConstWords ints, int index);
inline std::string readintstr(ConstWords ints) {
    return readintstrat(ints, 0);
}

}  // namespace quendral
