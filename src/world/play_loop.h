// Playing the open game: title, slot screen, the map loop, and again.
#pragma once

#include "world/play_state.h"

namespace quendral {

// Returns when the player leaves the game.
void play_game(PlayState& play);

}  // namespace quendral
