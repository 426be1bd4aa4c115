// Enemies that bring other enemies into the battle.
#pragma once

#include "battle/state.h"

namespace quendral {

// As many of `enemy` as the spawner's rules say, while there is room. None spawns nothing.
void spawn_enemies(int spawner, int enemy, BattleState& battle);

// Each of a dead enemy's two rules acts once.
void death_spawns(int slot, bool by_plain_attack, BattleState& battle);

// For an enemy that the current attack has just struck.
void spawn_on_hit(int slot, BattleState& battle);

}  // namespace quendral
