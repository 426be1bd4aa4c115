// What the party carries.
#pragma once

#include <array>
#include <string>

namespace quendral {

constexpr int inventory_slots = 198;
constexpr int max_stack = 99;
constexpr int max_gold = 2'000'000'000;
constexpr int shown_name_length = 8;  // at the start of a slot's text

struct InventorySlot {
    bool used = false;
    int item = 0;
    int count = 0;
    std::string text = std::string(11, ' ');  // as the item screens show it
};
using Inventory = std::array<InventorySlot, inventory_slots>;

inline Inventory inventory;
inline int gold = 0;

// Adds to the gold, or takes from it, within 0..max_gold.
void changegold(long long amount);

// Pieces that find no room are lost.
void additem(int item, int count);
void removeitem(int item, int count);
int itemcount(int item);

// Takes one piece, and answers whether that emptied the slot.
bool takefromslot(int slot);

void refreshslottext(int slot);
void refreshinventorytext();
void ClearInventory(Inventory& slots);

}  // namespace quendral
