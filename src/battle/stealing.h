// Heroes stealing from enemies.
#pragma once

#include "battle/state.h"

namespace quendral {

// After a hit of the current attack. Answers whether anything was stolen.
bool steal_attack(int user, int target, BattleState& battle);

// Puts what was won into the inventory and answers it; none for nothing.
int steal_roll(const Loot& loot);

}  // namespace quendral
