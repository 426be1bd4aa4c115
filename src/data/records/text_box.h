// A text box as the game defines it.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/io/words.h"
#include "core/util/enum_array.h"
#include "core/util/numbers.h"

namespace quendral {

constexpr int box_lines = 8;
constexpr int box_line_length = 38;

enum class BoxFlag { Choice, NoBox, Opaque, RestoreMusic };

// Done when the tag condition holds; a condition of 0 never does.
struct BoxAction {
    int condition = 0;
    int value = 0;
};

// Signed values name an item, hero or shop as +-(number + 1), the sign telling what to do with it.
struct BoxActions {
    BoxAction instead;  // a box, or minus a script
    int tags_condition = 0;
    std::array<int, 2> tags{};
    BoxAction battle;  // a formation
    BoxAction shop;    // a shop; minus an inn's price; 0: a free rest
    BoxAction hero;    // joins, or leaves
    BoxAction next;    // a box, or minus a script
    BoxAction money;
    BoxAction door;
    BoxAction item;     // given, or taken
    int hero_swap = 0;  // in, or out; under the hero condition
    int hero_lock = 0;  // unlocked, or locked; under the hero condition
};

struct BoxLook {
    int position = 0;  // steps of 4 pixels
    int shrink = 0;
    int text_color = 0;  // 0: the usual one
    int style = 0;
    int backdrop = none;
    int song = none;
};

struct TextBox {
    std::array<std::string, box_lines> lines;  // read with their NUL padding
    BoxActions actions;
    Flags<BoxFlag> flags;
    std::array<std::string, 2> choices;
    std::array<int, 2> choice_tags{};
    BoxLook look;
};

constexpr int text_box_words = 200;
void decode(ConstWords words, TextBox& box);
void encode(const TextBox& box, Words words);

// A box that does not exist is logged.
std::optional<TextBox> LoadTextBox(int box);
void SaveTextBox(const TextBox& def, int box);

}  // namespace quendral
