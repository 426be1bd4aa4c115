// An item as the game defines it.
#pragma once

#include <array>
#include <string>

#include "core/io/words.h"
#include "core/util/numbers.h"
#include "data/records/stats.h"

namespace quendral {

constexpr int equip_slots = 5;
constexpr int weapon_slot = 0;  // the other four are armour

enum class Consumption { Unlimited, UsedUp, CannotPartWith };

// Tags kept in step with the inventory; 0 for none.
struct ItemTags {
    int owned = 0;
    int in_inventory = 0;
    int equipped = 0;
    int equipped_by_active = 0;
};

struct ItemDef {
    std::string name;
    std::string description;
    int value = 0;
    int battle_attack = none;
    int weapon_attack = none;
    int equip_slot = none;
    int teaches = none;
    int field_attack = none;  // used outside battle, an item has an attack or a text box
    int text_box = none;
    int weapon_picture = 0;
    int weapon_palette = 0;
    StatRow bonus;
    Flags<int, 4> wearers;  // by hero
    Traits traits;          // lent to the wearer
    Consumption consumption = Consumption::Unlimited;
    ItemTags tags;
    std::array<Point, 2> handle;  // where the hand holds it, in the weapon's two frames
};

constexpr int item_words = 100;
void decode(ConstWords words, ItemDef& item);
void encode(const ItemDef& item, Words words);

// An item that does not exist is logged and comes back blank.
ItemDef loaditemdata(int item);
void saveitemdata(const ItemDef& def, int item);

}  // namespace quendral
