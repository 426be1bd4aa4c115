// Moves a record's fields out of its words or into them, so that one list of fields and positions
// serves both directions.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include "core/io/words.h"
#include "core/util/enum_array.h"
#include "core/util/numbers.h"

namespace quendral {

// Positions count in words unless they say otherwise. Words beyond the record read as 0 and are not
// written, which is how games with shorter records load.
class Codec {
public:
    static Codec reading(ConstWords words) { return {words, {}}; }
    static Codec writing(Words words) { return {words, words}; }

    // For a group of fields, whose positions then count from there.
    Codec from(int word) const { return from_byte(2 * word); }
    Codec from_byte(int byte) const;

    // The word holds value + bias.
    void number(int word, int& value, int bias = 0) const;
    void numbers(int word, std::span<int> values, int bias = 0) const;
    void point(int word, Point& value) const;

    // The word holds id + 1, so that 0 is none.
    void id(int word, int& value) const { number(word, value, 1); }
    void ids(int word, std::span<int> values) const { numbers(word, values, 1); }

    template <class Enum>
    requires std::is_enum_v<Enum>
    void number(int word, Enum& value) const {
        int stored = ordinal(value);
        number(word, stored);
        value = static_cast<Enum>(stored);
    }

    void bits(int word, std::span<std::uint16_t> bit_words) const;
    void byte(int position, int& value) const;

    // A length word, then a word or a byte for each character.
    void word_text(int word, std::string& text, int max_length, int skip = 0) const;
    void byte_text(int word, std::string& text, int max_length) const;

    // Like word_text, but only the low byte of each word counts.
    void low_byte_text(int word, std::string& text, int max_length) const;

    // No length word: `length` bytes from a byte position, padded with NUL.
    void padded_text(int position, std::string& text, int length) const;

private:
    Codec(ConstWords source, Words target) : source(source), target(target) {}
    bool writes() const { return !target.empty(); }

    ConstWords source;
    Words target;
    int origin = 0;  // bytes
};

template <class Record>
using FieldList = void (*)(Codec, Record&);

template <class Record>
void decodefields(FieldList<Record> fields, ConstWords words, Record& record) {
    fields(Codec::reading(words), record);
}

// By value, as a field list may tidy the record that it is given.
template <class Record>
void encodefields(FieldList<Record> fields, Record record, Words words) {
    fields(Codec::writing(words), record);
}

}  // namespace quendral
