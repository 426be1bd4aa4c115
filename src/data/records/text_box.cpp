/*
 * Converts a text box between the words of its record and a TextBox, and loads or saves one by
 * number. One list of fields, split over three functions, serves both directions: decode and
 * encode both run it through a codec, so a position changed there changes for reading and writing
 * alike. Loading and saving first test the number, then take the record's length from recsize.
 */
#include "data/records/text_box.h"

#include <string_view>
#include <vector>

#include "core/host.h"
#include "core/io/paths.h"
#include "core/util/log.h"
#include "data/records/codec.h"
#include "data/records/general.h"
#include "data/records/lump_io.h"

namespace quendral {
namespace {

// Word numbers count from the codec's own start, byte 305 of the record. The battle condition,
// word 5, is thus in bytes 315 and 316, and its value in the two after.
void action_fields(Codec codec, BoxActions& actions) {
    const auto action = [&](int word, BoxAction& value) {
        codec.number(word, value.condition);
        codec.number(word + 1, value.value);
    };
    action(0, actions.instead);
    codec.number(2, actions.tags_condition);
    codec.numbers(3, actions.tags);
    action(5, actions.battle);
    action(7, actions.shop);
    action(9, actions.hero);
    action(11, actions.next);
    action(13, actions.money);
    action(15, actions.door);
    action(17, actions.item);
    codec.number(19, actions.hero_swap);
    codec.number(20, actions.hero_lock);
}

void choice_fields(Codec codec, std::string& text, int& tag_change) {
    constexpr int length = 15;
    codec.padded_text(0, text, length);
    // A choice of nothing but NULs finds no position, and npos + 1 wraps to 0, which empties the
    // text.
    text.erase(text.find_last_not_of('\0') + 1);
    codec.from_byte(length).number(0, tag_change);
}

void fields(Codec codec, TextBox& box) {
    for (int i = 0; i < box_lines; ++i) {
        codec.padded_text(i * box_line_length, box.lines[i], box_line_length);
    }
    action_fields(codec.from_byte(305), box.actions);

    // The flags share their word with the first letter of a choice.
    int flags = box.flags.words[0];
    codec.byte(348, flags);
    box.flags.words[0] = static_cast<std::uint16_t>(flags);

    choice_fields(codec.from_byte(349), box.choices[0], box.choice_tags[0]);
    choice_fields(codec.from_byte(367), box.choices[1], box.choice_tags[1]);
    codec.number(193, box.look.position);
    codec.number(194, box.look.shrink);
    codec.number(195, box.look.text_color);
    codec.number(196, box.look.style);
    codec.id(197, box.look.backdrop);
    codec.id(198, box.look.song);
}

bool box_exists(int box, std::string_view who) {
    if (inrange(box, 0, gen[Gen::LastTextBox])) return true;
    logdebug("{}: invalid record: {}", who, box);
    return false;
}

// recsize counts bytes, two to a word.
int stored_words() {
    return recsize(RecordKind::TextBox) / 2;
}

}  // namespace

void decode(ConstWords words, TextBox& box) {
    decodefields(fields, words, box);
}

void encode(const TextBox& box, Words words) {
    encodefields(fields, box, words);
}

// A number out of range gives nothing. A failed read is just logged, and the words, zeros at the
// start, are decoded as they then stand.
std::optional<TextBox> LoadTextBox(int box) {
    if (!box_exists(box, "LoadTextBox")) return std::nullopt;
    std::vector<int> words(stored_words());
    if (!loadrecordfile(words, lumpfile(".say"), stored_words(), box)) {
        logdebug("LoadTextBox:{} loadrecord failed", box);
    }
    return decoded<TextBox>(words);
}

void SaveTextBox(const TextBox& def, int box) {
    if (box_exists(box, "SaveTextBox")) savefields(def, lumpfile(".say"), stored_words(), box);
}

}  // namespace quendral
