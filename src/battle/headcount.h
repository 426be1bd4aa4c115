// How many are left on each side.
#pragma once

#include "battle/state.h"

namespace quendral {

int count_living_heroes(const BattleState& battle);
int count_living_enemies(const BattleState& battle);
int count_dying_enemies(const BattleState& battle);
int count_targetable_enemies(const BattleState& battle);

// Present, and with HP left.
bool slot_alive(int slot, const BattleState& battle);

}  // namespace quendral
