// Random encounters, and the way from the map into any battle and back.
#pragma once

#include "world/play_state.h"

namespace quendral {

// None when the set is empty.
int pick_formation(int set);

void reset_encounter_countdown(PlayState& play);

// Fights the battle and prepares the map again.
void fight_battle(PlayState& play, int formation);

}  // namespace quendral
