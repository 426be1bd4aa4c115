// The map loop: one play, a tick at a time.
#pragma once

#include "world/play_state.h"

namespace quendral {

// Returns when the player leaves, or the party is defeated for good.
void run_map_loop(PlayState& play);

}  // namespace quendral
