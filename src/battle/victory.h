// The rewards of a battle that is won, and the boxes that tell of them.
#pragma once

#include "battle/state.h"

namespace quendral {

// Pays the gold and the experience. Found items are handed over as they are shown.
void victory_setup(BattleState& battle);

// One tick of the boxes, keys included.
void victory_display(BattleState& battle);

}  // namespace quendral
