// Opening the chosen game.
#pragma once

#include "world/play_state.h"

namespace quendral {

// Unpacks `gamefile`, upgrades it, and reads what stays in memory while it is played.
void open_game(PlayState& play);

}  // namespace quendral
