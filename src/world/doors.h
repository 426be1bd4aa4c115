// Doors.
#pragma once

#include "world/play_state.h"

namespace quendral {

// The door under the leader, if there is one.
void use_door(PlayState& play);

// A door that a text box or a script names. When it leads nowhere, that counts as a step.
void use_requested_door(PlayState& play, int door);

}  // namespace quendral
