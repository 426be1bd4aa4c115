// Putting equipment on and taking it off.
#pragma once

#include <array>
#include <vector>

#include "data/records/item.h"

namespace quendral {

// The default weapon never enters or leaves the inventory. Take the old item off first.
void put_on_item(int item, int slot, int equip_slot, int default_weapon);
void take_off_item(int slot, int equip_slot, int default_weapon, bool rearm);

// In place of what is worn. With the item none, the weapon slot gets the default weapon.
void change_equipment(int item, int slot, int equip_slot);

// What that would add to each stat's maximum, as far as the game's caps allow.
StatRow equipment_gain(int item, int slot, int equip_slot);

// For each equipment slot, the inventory slots that hold something the hero may wear there.
using Wardrobe = std::array<std::vector<int>, equip_slots>;
Wardrobe wearable_items(int slot);

}  // namespace quendral
