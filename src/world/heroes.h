// Moving the party.
#pragma once

#include "world/play_state.h"

namespace quendral {

// Once per tick.
void move_heroes(PlayState& play);

// Spreads the trail points evenly between the heroes.
void respace_trail();
// Puts the whole trail on the ground where the leader stands, facing the leader's way.
void collapse_trail();
void set_party_height(int height);

}  // namespace quendral
