/*
 * Sorts the inventory in place, together with an array of marks that mark_inventory derives from
 * the item definitions. All moves go through swap_inventory_slots, so a mark stays with its item
 * without being worked out again.
 */
#include "menus/item_sorting.h"

#include <utility>

#include "data/records/item.h"

namespace quendral {
namespace {

// The slots that suit keep their order. One that is in their way trades places with them.
template <class Test>
bool bring_forward(InventoryMarks& marks, Test suits) {
    bool moved = false;
    for (int slot = 0, next = 0; slot < inventory_slots; ++slot) {
        if (!suits(slot)) continue;
        moved = moved || slot != next;
        // `next` never passes `slot`, so a swap cannot disturb slots still to be tested. With
        // slots 0 and 2 filled, slot 2 moves to 1.
        swap_inventory_slots(marks, next++, slot);
    }
    return moved;
}

}  // namespace

InventoryMarks mark_inventory() {
    InventoryMarks marks;
    for (int slot = 0; slot < inventory_slots; ++slot) {
        if (!inventory[slot].used) continue;
        const ItemDef item = loaditemdata(inventory[slot].item);
        marks[slot].usable = item.teaches >= 0 || item.field_attack >= 0 || item.text_box > 0;
        marks[slot].kept = item.consumption == Consumption::CannotPartWith;
    }
    return marks;
}

void swap_inventory_slots(InventoryMarks& marks, int a, int b) {
    std::swap(inventory[a], inventory[b]);
    std::swap(marks[a], marks[b]);
}

bool sort_inventory(InventoryMarks& marks) {
    // Packing comes first; the second pass then swaps only among filled slots, which leaves the
    // empty ones last.
    const bool packed = bring_forward(marks, [](int slot) { return inventory[slot].used; });
    const bool ordered = bring_forward(marks, [&](int slot) { return marks[slot].usable; });
    return packed || ordered;
}

}  // namespace quendral
