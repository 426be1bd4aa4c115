// The fixed screens. Each runs its own frames and returns when the player closes it.
#pragma once

#include <span>
#include <string_view>

#include "data/host.h"
#include "world/play_state.h"

namespace quendral {

// Answers the text box of an item that was used; 0 or less for none.
int item_screen();

// For the hero in an active party slot.
void spell_screen(int slot);
void status_screen(int slot);
void equip_screen(int slot);

void team_screen(bool with_reserve);

// An active slot, or none when cancelled. A lone hero is chosen unasked unless `always_ask`.
int choose_hero(std::string_view title, bool always_ask);

void shop_screen(PlayState& play, int shop);

// Answers whether the player paid. It is drawn over the picture on page `background`.
bool inn_screen(int price, int background);

// The night itself: darkens the screen, and asks for it to fade in again after the next frame.
void fade_to_night();

// Answers a save slot, or one of the two buttons. It neither saves nor loads.
enum class SlotMode { Save, Load, LoadAtStartUp };
constexpr int slot_new_game = -1;  // when saving: cancelled
constexpr int slot_exit = -2;
int slot_screen(SlotMode mode);

// The slot screen, and then the saving. Answers the slot, or none when cancelled or not written.
int save_screen(const PlayState& play);

void debug_array_screen(std::span<int> words, std::string_view caption);

}  // namespace quendral
