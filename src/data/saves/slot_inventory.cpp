// The inventory in a save slot, where it stands twice. The older, packed form has every inventory
// slot but only eight bits for the item. The newer pairs have whole item numbers, but the first
// record ends after a hundred of them, so the others follow in the second.
#include <span>

#include "core/util/log.h"
#include "data/saves/slot_codec.h"
#include "data/saves/slot_cursor.h"
#include "data/state/inventory.h"

namespace quendral {
namespace {

using Slots = std::span<InventorySlot>;

enum class InventoryKind { PackedOnly, WithPairs };

constexpr int first_record_pairs = 100;
constexpr int packed_text_length = 12;
constexpr int low_byte = 0xFF;

InventorySlot storedstack(int item, int count) {
    if (count <= 0) return {.item = item};
    if (item < 0 || count > max_stack) {
        logdebug("LoadGameSlot: invalid stack of {} of item {}", count, item);
    }
    return {.used = item >= 0, .item = item, .count = smaller(count, max_stack)};
}

void SerPackedInventory(const Inventory& slots, SaveSlot& words) {
    SlotWriter stacks(words, slot_word::packed_items);
    SlotWriter texts(words, slot_word::packed_texts);
    for (const InventorySlot& slot : slots) {
        stacks.word(slot.used ? slot.count << 8 | ((slot.item + 1) & low_byte) : 0);
        texts.text(slot.used ? slot.text : InventorySlot{}.text, packed_text_length);
    }
}

// The stored texts are not read, as the items may have been renamed since.
void DeSerPackedInventory(Slots slots, SlotReader in) {
    for (InventorySlot& slot : slots) {
        const int word = in.word();
        slot =
            word == 0 ? InventorySlot{} : storedstack((word - 1) & low_byte, word >> 8 & low_byte);
    }
}

void SerInventory(Slots slots, SlotWriter out) {
    for (const InventorySlot& slot : slots) {
        out.word(slot.used ? slot.item : none);
        out.word(slot.used ? slot.count : 0);
    }
}

void DeSerInventory(Slots slots, SlotReader in) {
    for (InventorySlot& slot : slots) {
        const int item = in.word();
        slot = storedstack(item, in.word());
    }
}

Slots firstslots() {
    return Slots(inventory).first(first_record_pairs);
}

Slots laterslots() {
    return Slots(inventory).subspan(first_record_pairs);
}

}  // namespace

void encodeinventory(SaveSlot& words) {
    words[slot_word::inventory_kind] = ordinal(InventoryKind::WithPairs);
    SerPackedInventory(inventory, words);
    SerInventory(firstslots(), {words, slot_word::item_pairs});
    words[slot_word::more_items_mark] = present_mark;
    SerInventory(laterslots(), {words, slot_word::more_items_mark + 1});
}

void decodeinventory(const SaveSlot& words) {
    const int kind = words[slot_word::inventory_kind];
    if (kind == ordinal(InventoryKind::PackedOnly)) {
        DeSerPackedInventory(inventory, {words, slot_word::packed_items});
    } else if (kind == ordinal(InventoryKind::WithPairs)) {
        DeSerInventory(firstslots(), {words, slot_word::item_pairs});
        if (words[slot_word::more_items_mark] == present_mark) {
            DeSerInventory(laterslots(), {words, slot_word::more_items_mark + 1});
        } else {
            DeSerPackedInventory(laterslots(),
                                 {words, slot_word::packed_items + first_record_pairs});
        }
    }
    refreshinventorytext();
}

}  // namespace quendral
