// The keys for testing a game while it is being made.
#pragma once

#include "world/play_state.h"

namespace quendral {

// Once per tick of the map loop.
void handle_debug_keys(PlayState& play);

}  // namespace quendral
