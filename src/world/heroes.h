// Moving the party.
#pragma once

#include "world/play_state.h"

namespace quendral {

// Once per tick.
void move_heroes(PlayState& play);

// Spreads the trail points evenly between the heroes.
void respace_trail();

}  // namespace quendral
