// Filling the battle with its heroes and enemies.
#pragma once

#include "battle/state.h"

namespace quendral {

// Ends with a death check, so the battle may be decided before its first tick.
void prepare_battle(int formation, BattleState& battle);

// Brings in the enemy that a formation slot names. A spawn that cannot live dies at once.
enum class Arrival { AtSetup, Spawned };
void load_battle_enemy(int formation_slot, Arrival arrival, BattleState& battle);

}  // namespace quendral
