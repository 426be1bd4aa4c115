/*
 * Keeps one password in gen.values in three layouts. Each writer draws a rotation, notes it in the
 * word that its form names and stores the rotated characters. Each reader collects the characters
 * and turns them back by that same word, so the characters and their rotation must always change
 * together. Nothing here touches the disk; the result lasts only once gen is stored.
 */
#include "data/upgrade/password.h"

#include "core/io/words.h"
#include "core/util/numbers.h"
#include "core/util/random.h"
#include "core/util/text.h"
#include "data/records/general.h"

namespace quendral {
namespace {

// Where a form keeps its text, and by how much the characters are rotated.
struct PasswordForm {
    int first_word = 0;
    int max_length = 0;
    int rotation_word = 0;
};
constexpr PasswordForm word_form{.first_word = 5, .max_length = 18, .rotation_word = 98};
// Twenty characters of eight bits take the 160 words from 199 to 358.
constexpr PasswordForm bit_form{.first_word = 199, .max_length = 20, .rotation_word = 93};
// The first word is doubled into a byte offset: 7 becomes byte 14, and 17 characters end at byte
// 30.
constexpr PasswordForm text_form{.first_word = 7, .max_length = 17, .rotation_word = 6};

// Both hold -1 when there is no password.
constexpr int last_character_word = 99;
constexpr int last_bit_word = 94;

constexpr int char_bits = 8;

// The newest form has no length: it is padded with control characters.
constexpr int control_characters = 32;

std::string scrambled(std::string_view password, const PasswordForm& form) {
    const int rotation = 1 + randombelow(250);
    gen.values[form.rotation_word] = rotation;
    return rotatechars(password.substr(0, form.max_length), rotation);
}

std::string unscrambled(std::string_view stored, const PasswordForm& form) {
    return rotatechars(stored, -gen.values[form.rotation_word]);
}

}  // namespace

std::string rotatechars(std::string_view text, int n) {
    std::string rotated(text);
    // The cast drops whole multiples of 256, which makes the rotation reversible: 122 + 250 = 372
    // is stored as 116, and 116 - 250 = -134 comes back as 122.
    for (char& code : rotated) code = static_cast<char>(code + n);
    return rotated;
}

std::string readpasswordwords() {
    // The word holds the index of the last character, so -1 gives length 0. The clamp keeps a
    // damaged word from reading past the form.
    const int length = clampint(gen.values[last_character_word] + 1, 0, word_form.max_length);
    std::string stored;
    for (int i = 0; i < length; ++i) {
        stored += static_cast<char>(gen.values[word_form.first_word + i]);
    }
    return unscrambled(stored, word_form);
}

void writepasswordwords(std::string_view password) {
    const std::string stored = scrambled(password, word_form);
    gen.values[last_character_word] = textlength(stored) - 1;
    int word = word_form.first_word;
    for (const unsigned char code : stored) gen.values[word++] = code;
}

std::string readpasswordbits() {
    // Five characters are stored as last bit 39, and (39 + 1) / 8 gives 5 again.
    const int length =
        clampint((gen.values[last_bit_word] + 1) / char_bits, 0, bit_form.max_length);
    std::string stored;
    int word = bit_form.first_word;
    for (int i = 0; i < length; ++i) {
        int code = 0;
        for (int bit = 0; bit < char_bits; ++bit) code |= (gen.values[word++] & 1) << bit;
        stored += static_cast<char>(code);
    }
    return unscrambled(stored, bit_form);
}

// Only the lowest bit of each word counts; the rest is noise.
void writepasswordbits(std::string_view password) {
    std::string stored = scrambled(password, bit_form);
    gen.values[last_bit_word] = textlength(stored) * char_bits - 1;
    // The length is noted before this. Filling up to 20 characters makes the loop overwrite the
    // whole area, leaving no bits of a longer password.
    stored.resize(bit_form.max_length);
    int word = bit_form.first_word;
    for (const unsigned char code : stored) {
        for (int bit = 0; bit < char_bits; ++bit) {
            // Twice a random number is even, so it leaves the lowest bit to the code.
            gen.values[word++] = 2 * randombelow(1000) + (code >> bit & 1);
        }
    }
}

std::string readpasswordtext() {
    std::string password = unscrambled(
        readbufstring(gen.values, 2 * text_form.first_word, text_form.max_length), text_form);
    // Taken as unsigned, codes from 128 up are kept; as negative chars they would count as control
    // characters.
    std::erase_if(password, [](unsigned char code) { return code < control_characters; });
    return password;
}

void writepasswordtext(std::string_view password) {
    std::string padded(password);
    // The padding goes on before the rotation, because the reader looks for control characters
    // only after undoing it.
    while (textlength(padded) < text_form.max_length) {
        padded += static_cast<char>(randombelow(control_characters));
    }
    gen[Gen::PasswordForm] = newest_password_form;
    writebufstring(scrambled(padded, text_form), gen.values, 2 * text_form.first_word);
}

}  // namespace quendral
