// Random encounters, and the way from the map into any battle and back.
#pragma once

#include "world/play_state.h"

namespace quendral {

// None when the set is empty.
int pick_formation(int set);

void reset_encounter_countdown(PlayState& play);
// Takes a step on the leader's tile off the countdown, unless a fade is pending.
void count_encounter_step(PlayState& play);
// Once per tick: when the countdown has run out, a battle or the script that stands in for it.
void meet_random_encounter(PlayState& play);

// Fights the battle and prepares the map again. The countdown and the fade-in are the caller's.
void fight_battle(PlayState& play, int formation);

}  // namespace quendral
