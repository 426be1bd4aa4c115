/*
 * Copies fields between variables and a record's words, the direction following from whether there
 * is a target to write. Numbers, bit words and padded text go through byte(), which adds the
 * origin in bytes, while the texts with a length word pass origin / 2 + word to the string
 * functions and so need an even origin.
 */
#include "data/records/codec.h"

#include "core/util/text.h"
#include "data/records/record_text.h"

namespace quendral {

Codec Codec::from_byte(int byte) const {
    Codec moved = *this;
    moved.origin += byte;
    return moved;
}

void Codec::byte(int position, int& value) const {
    if (writes()) {
        writearraybyte(target, origin + position, value & 0xFF);
    } else {
        value = readarraybyte(source, origin + position);
    }
}

// Byte by byte, since a text box has numbers that straddle its words.
void Codec::number(int word, int& value, int bias) const {
    int low = value + bias;
    int high = low >> 8;
    byte(2 * word, low);
    byte(2 * word + 1, high);
    // Both bytes have been replaced by the stored ones here. 0xFF and 0xFF make 65535, which the
    // cast turns into -1, so a bias of 1 gives -2. When writing, the value stays untouched.
    if (!writes()) value = static_cast<std::int16_t>(high << 8 | low) - bias;
}

void Codec::numbers(int word, std::span<int> values, int bias) const {
    for (int& value : values) number(word++, value, bias);
}

void Codec::point(int word, Point& value) const {
    number(word, value.x);
    number(word + 1, value.y);
}

void Codec::bits(int word, std::span<std::uint16_t> bit_words) const {
    for (std::uint16_t& bit_word : bit_words) {
        int stored = bit_word;
        number(word++, stored);
        bit_word = static_cast<std::uint16_t>(stored);
    }
}

void Codec::word_text(int word, std::string& text, int max_length, int skip) const {
    if (writes()) {
        writewordstr(text, target, origin / 2 + word, max_length, skip);
    } else {
        text = readwordstr(source, origin / 2 + word, max_length, skip);
    }
}

void Codec::byte_text(int word, std::string& text, int max_length) const {
    if (writes()) {
        writebytestr(text, target, origin / 2 + word, max_length);
    } else {
        text = readbytestr(source, origin / 2 + word, max_length);
    }
}

void Codec::low_byte_text(int word, std::string& text, int max_length) const {
    if (writes()) {
        word_text(word, text, max_length);
        return;
    }
    int length = 0;
    number(word, length);
    // A damaged length can't overrun: with a maximum of 16, a stored 50 gives 16 characters and a
    // stored -3 gives none.
    text.resize(clampint(length, 0, max_length));
    for (int i = 0; i < textlength(text); ++i) {
        text[i] = static_cast<char>(readarraybyte(source, origin + 2 * (word + 1 + i)));
    }
}

void Codec::padded_text(int position, std::string& text, int length) const {
    // Cuts or fills the text to exactly `length`, in both directions, so a text that was read
    // keeps its trailing NULs.
    text.resize(length, '\0');
    for (char& character : text) {
        int code = static_cast<std::uint8_t>(character);
        byte(position++, code);
        character = static_cast<char>(code);
    }
}

}  // namespace quendral
