/*
 * Reads decisions off the front of a fuzzer's bytes and uses them to damage files. All reading
 * goes through take, which shortens what is left, so the order of the calls decides what each byte
 * means. edit_file either resizes a file or leaves it to edit_words, which overwrites words in
 * place.
 */
#include "fuzz/input.h"

#include <algorithm>
#include <array>
#include <random>

namespace quendral::fuzz {
namespace {

// The sizes of the engine's tables and of its number types, and their neighbours.
constexpr std::array limits{-32768, -32767, -1000, -301, -300, -20,  -2,   -1,    -1,    16,
                            17,     19,     20,    23,   24,   31,   32,   33,    35,    36,
                            40,     41,     49,    50,   63,   64,   99,   100,   127,   128,
                            159,    160,    199,   200,  254,  255,  256,  299,   300,   320,
                            599,    600,    999,   1000, 1025, 4096, 9999, 16384, 32766, 32767};

// Words lie at odd offsets behind a BSAVE header.
std::size_t first_word_offset(const Bytes& bytes) {
    constexpr int bsave_mark = 0xFD;
    // The header has 7 bytes, so whole words behind it make the file's size odd.
    return !bytes.empty() && bytes[0] == bsave_mark && bytes.size() % 2 == 1 ? 1 : 0;
}

void put_word(std::span<std::uint8_t> words, int index, int value) {
    // Low byte first: 300 is stored as 2C 01, and -1 as FF FF.
    words[2 * index] = static_cast<std::uint8_t>(value);
    words[2 * index + 1] = static_cast<std::uint8_t>(value >> 8);
}

void scatter(std::span<std::uint8_t> words, Input& input) {
    constexpr int most_changes = 2000;
    const int count = static_cast<int>(words.size() / 2);
    // From about half of the words down to one in 128: of 1000 words, 501 down to 8.
    const int changes = std::min(1 + (count >> (1 + input.below(7))), most_changes);
    // Two bytes of input seed all the changes. A change uses at most 5 bytes, two for the index
    // and up to three for the number, so the dice last for at least that many.
    const Bytes dice = noise(input.word(), 5 * changes);
    for (Input rolls(dice); !rolls.empty();) {
        const int index = rolls.word() % count;
        put_word(words, index, rolls.number());
    }
}

}  // namespace

Input Input::take(std::size_t count) {
    const ByteView part = bytes.first(std::min(count, bytes.size()));
    bytes = bytes.subspan(part.size());
    return Input(part);
}

int Input::byte() {
    const ByteView one = take(1).rest();
    return one.empty() ? 0 : one[0];
}

int Input::word() {
    // Read in a statement of its own, as the operands of | have no fixed order.
    const int low = byte();
    return low | byte() << 8;
}

int Input::number() {
    // Of eight kinds, two stay below 4, two below 16, three take a limit and one takes any word.
    // Spent input gives 0.
    const int kind = below(8);
    if (kind < 2) return below(4);
    if (kind < 4) return below(16);
    if (kind < 7) return among(limits);
    return static_cast<std::int16_t>(word());
}

Bytes noise(int seed, int size) {
    std::mt19937 generator(seed);
    Bytes bytes(size);
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(generator());
    return bytes;
}

void edit_words(Bytes& bytes, Input& input, int record_words) {
    enum Kind { OneWord, EarlyWord, Field, Scatter, Kinds };
    constexpr int header_words = 8;
    const auto words = std::span(bytes).subspan(first_word_offset(bytes));
    const int count = static_cast<int>(words.size() / 2);
    if (count == 0) return;

    const int kind = input.below(Kinds);
    if (kind == Scatter) return scatter(words, input);
    // A stride of count makes the loop below write at most once. With records of 40 words, a first
    // of 5 changes words 5, 45, 85 and so on.
    const int stride = kind != OneWord && record_words > 0 ? record_words : count;
    const bool in_header = kind == EarlyWord && record_words == 0;
    const int first = input.word() % (in_header ? header_words : stride);
    const int value = input.number();
    for (int index = first; index < count; index += stride) put_word(words, index, value);
}

void edit_file(Bytes& bytes, Input& input, int record_words) {
    if (!input.one_in(12)) return edit_words(bytes, input, record_words);
    const std::size_t longest = input.one_in(2) ? 16 : bytes.size() * 5 / 4;
    // The word scales the length from nothing to the longest: 100 bytes can become up to 125, the
    // new ones 0xFF.
    bytes.resize(longest * input.word() / UINT16_MAX, 0xFF);
}

}  // namespace quendral::fuzz
