// Whether a strike hits, and what it does to the stat it is aimed at.
#pragma once

#include "battle/state.h"

namespace quendral {

// One strike of the current attack. False when it missed or failed.
bool strike_target(int user, int target, BattleState& battle);

// Poison, or regen when the amount is negative.
void status_tick_damage(int amount, int slot, BattleState& battle);

// Both keep to what a 16-bit word holds.
int clamp_stat_difference(int a, int b);
int scale_clamped(int value, long double factor);

}  // namespace quendral
