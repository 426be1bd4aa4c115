// Where things lie in a save slot: two records of 15000 words, of which those not named are 0.
// Numbers too large for a word are decimal text, and text is one character to a word.
#pragma once

#include <vector>

#include "data/state/script_memory.h"

namespace quendral {

using SaveSlot = std::vector<int>;

namespace slot_word {

constexpr int format = 0;
constexpr int map = 1;
constexpr int leader = 2;  // x, y, direction
constexpr int battle_countdown = 5;
constexpr int camera = 7;  // x, y
constexpr int gold = 9;
constexpr int general = 34;
constexpr int npcs = 535;
constexpr int tags = 2636;
constexpr int party = 2763;
constexpr int stats = 3305;
constexpr int commands = 4453;
constexpr int spells = 4699;
constexpr int level_mp = 8799;
constexpr int experience = 9127;
constexpr int names = 11259;
constexpr int inventory_kind = 11956;
constexpr int packed_items = 11959;
constexpr int packed_texts = 12195;
constexpr int equipment = 14595;
constexpr int item_pairs = 14800;

constexpr int second_record = 15000;
constexpr int shop_stock = second_record;
constexpr int locks = second_record + 5000;
constexpr int followers = second_record + 5004;
constexpr int globals_low = second_record + 5013;
constexpr int ride = second_record + 6038;
constexpr int globals_high = second_record + 6513;
constexpr int global_pairs = second_record + 7538;

// Parts that older slots lack. Each follows a word that holds `present_mark`.
constexpr int looks_mark = second_record + 6060;
constexpr int traits_mark = second_record + 6307;
constexpr int more_items_mark = second_record + 13680;  // the rest of `item_pairs`

constexpr int end = 2 * second_record;

// The two halves of a global variable.
constexpr int low_half(int id) {
    return id <= last_low_global ? globals_low + id : global_pairs + 2 * (id - last_low_global - 1);
}
constexpr int high_half(int id) {
    return id <= last_low_global ? globals_high + id : low_half(id) + 1;
}

}  // namespace slot_word

constexpr int slot_format = 3;
constexpr int oldest_slot_format = 2;
constexpr int present_mark = 4444;

constexpr int gold_length = 25;
constexpr int experience_length = 26;
constexpr int name_length = 17;

}  // namespace quendral
