// Entering a map.
#pragma once

#include "data/host.h"
#include "data/saves/map_state.h"
#include "world/play_state.h"

namespace quendral {

// Makes `play.curmap` the current map and starts its script.
void prepare_map(PlayState& play);

// Those parts afresh from the game's lumps.
void load_map_parts(int map, MapParts parts);

// The text box's backdrop, else the script's, if there is one.
void load_backdrop();

}  // namespace quendral
