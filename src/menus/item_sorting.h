// Rearranging the inventory.
#pragma once

#include <array>

#include "data/state/inventory.h"

namespace quendral {

// What the definition of a slot's item allows. An empty slot has neither mark.
struct ItemMarks {
    bool usable = false;  // outside battle
    bool kept = false;    // cannot be discarded
};
using InventoryMarks = std::array<ItemMarks, inventory_slots>;
InventoryMarks mark_inventory();

// These keep the marks in step with the slots.
void swap_inventory_slots(InventoryMarks& marks, int a, int b);

// Usable items first, empty slots last. Answers whether anything moved.
bool sort_inventory(InventoryMarks& marks);

}  // namespace quendral
