// How an enemy picks its attack.
#pragma once

#include "battle/state.h"

namespace quendral {

// For the ready enemy, which afterwards is that no longer.
void choose_enemy_attack(BattleState& battle);

int count_enemy_attacks(const EnemyAttacks& attacks);

}  // namespace quendral
