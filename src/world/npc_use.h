// Using an NPC: its item, script, vehicle and text box.
#pragma once

#include "world/play_state.h"

namespace quendral {

// The NPC being talked to.
inline int talknpc = none;

// For the use key `instance` is none, and the NPC in front of the leader is looked for.
void use_npc(PlayState& play, UseCause cause, int instance = none);

}  // namespace quendral
