// Riding vehicles.
#pragma once

#include "world/play_state.h"

namespace quendral {

// Puts the party off its vehicle at once, if it is on one.
void dismount_vehicle(PlayState& play);

}  // namespace quendral
