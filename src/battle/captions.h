// The texts that float over a battle: its caption, and the numbers above the fighters.
#pragma once

#include <string>

#include "battle/state.h"

namespace quendral {

inline std::string bcaption;
inline int bcaptionticks = 0;  // counted down during the delay too
inline int bcaptiondelay = 0;

void set_battle_caption(std::string text, int ticks, int delay);
void draw_battle_caption();

// Starts a text rising from the middle of a fighter.
void show_number(int slot, std::string text, BattleState& battle);
// The size of a change, marked with a plus when it is a gain.
std::string amount_text(int amount, bool gain);
void draw_damage_numbers(BattleState& battle);

}  // namespace quendral
