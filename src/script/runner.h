// The scripts' turn in each tick of the map loop.
#pragma once

#include "world/play_state.h"

namespace quendral {

// Runs the scripts until they wait, then serves what they asked for.
void run_scripts(PlayState& play);

// Whether the running script is waiting for a key.
bool script_awaits_key();

}  // namespace quendral
