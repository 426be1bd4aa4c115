/*
 * Keeps the party's items as stacks in a fixed array, where one item may fill several slots.
 * Adding and removing walk the array and hand what is left of the count from slot to slot. Each
 * change also rebuilds the slot's text, so code that writes to a slot directly must call a refresh
 * function afterwards.
 */
#include "data/state/inventory.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "core/util/log.h"
#include "core/util/numbers.h"
#include "core/util/text.h"
#include "core/video/font.h"
#include "data/records/names.h"

namespace quendral {
namespace {

bool holds(const InventorySlot& slot, int item) {
    return slot.used && slot.item == item;
}

void refreshtext(InventorySlot& slot) {
    slot.text = slot.used
                    ? fmt::format("{}{}{:2}", padtext(itemname(slot.item), " ", shown_name_length),
                                  glyph::times, slot.count)
                    : InventorySlot{}.text;
}

// Each answers how many of the pieces it had no room for, or did not have.
int put_into(InventorySlot& slot, int count) {
    // With 95 in the slot and 10 to add, 4 are placed and 6 returned. A full slot returns the
    // count unchanged.
    const int placed = smaller(count, max_stack - slot.count);
    if (placed <= 0) return count;
    slot.count += placed;
    refreshtext(slot);
    return count - placed;
}

int take_from(InventorySlot& slot, int count) {
    const int taken = smaller(count, slot.count);
    slot.count -= taken;
    if (slot.count <= 0) slot.used = false;
    refreshtext(slot);
    return count - taken;
}

}  // namespace

void changegold(long long amount) {
    // The sum is made in long long, as 2,000,000,000 plus the same again would overflow an int
    // before the clamp.
    gold = static_cast<int>(std::clamp<long long>(gold + amount, 0, max_gold));
}

void additem(int item, int count) {
    if (!checkrange(item, 0, std::numeric_limits<int>::max(), "additem", "item")) return;
    // Tops up existing stacks before opening new ones. Adding 120 to a single stack of 95 puts 4
    // there, 99 in the first free slot and 17 in the next.
    for (InventorySlot& slot : inventory) {
        if (holds(slot, item)) count = put_into(slot, count);
    }
    for (InventorySlot& slot : inventory) {
        if (count <= 0) return;
        if (slot.used) continue;
        slot = {.used = true, .item = item};
        count = put_into(slot, count);
    }
}

void removeitem(int item, int count) {
    for (InventorySlot& slot : inventory) {
        // The test on `count` also keeps a negative count from reaching `take_from`, where it
        // would add pieces.
        if (count > 0 && holds(slot, item)) count = take_from(slot, count);
    }
}

int itemcount(int item) {
    int count = 0;
    for (const InventorySlot& slot : inventory) {
        if (holds(slot, item)) count += slot.count;
    }
    return count;
}

bool takefromslot(int slot) {
    take_from(inventory[slot], 1);
    return !inventory[slot].used;
}

void refreshslottext(int slot) {
    refreshtext(inventory[slot]);
}

void refreshinventorytext() {
    for (InventorySlot& slot : inventory) refreshtext(slot);
}

void ClearInventory(Inventory& slots) {
    slots.fill({});
}

}  // namespace quendral
