// Using an NPC: its item, script, vehicle and text box.
#pragma once

#include "data/records/npc.h"
#include "world/play_state.h"

namespace quendral {

// The NPC being talked to.
inline int talknpc = none;

// For the use key `instance` is none, and the NPC in front of the leader is looked for.
void use_npc(PlayState& play, UseCause cause, int instance = none);
// The talk is over: an NPC that is meant to turns back to where it was looking.
void end_talk();

// These three are for NPCs that exist.
Activation activation(const NPCInst& placed);
bool obstructs(const NPCInst& placed);
// Whether it is used by touch, and near enough.
bool touches_leader(const NPCInst& placed);

}  // namespace quendral
