// Drawing the fighters, their attacks and their damage numbers.
#pragma once

#include "battle/state.h"

namespace quendral {

// A debug key switches to drawing from the raw pictures of the legacy page.
inline bool legacybattledraw = false;

void draw_battle_sprites(BattleState& battle);

}  // namespace quendral
