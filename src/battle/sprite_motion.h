// What the sprites do by themselves on every tick.
#pragma once

#include "battle/state.h"

namespace quendral {

void move_sprites(BattleState& battle);

}  // namespace quendral
