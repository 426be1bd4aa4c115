// Getting the current attack ready to play.
#pragma once

#include "battle/state.h"

namespace quendral {

// Builds its animation, or drops it when its item is gone or it has no target left.
void start_attack(BattleState& battle);

}  // namespace quendral
