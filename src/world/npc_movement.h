// Moving the NPCs.
#pragma once

#include "world/play_state.h"

namespace quendral {

// Once per tick, after the heroes.
void move_npcs(PlayState& play);

}  // namespace quendral
