// Loading the parts of a map, and its backdrop, from the game's own lumps. The loaders of single
// parts are declared in data/host.h.
#pragma once

#include "data/saves/map_state.h"

namespace quendral {

// Those parts afresh from the game's lumps.
void load_map_parts(int map, MapParts parts);

// Holds the picture that stands in for the map.
constexpr int map_backdrop_page = 3;
// The text box's backdrop, else the script's, if there is one.
void load_backdrop();

}  // namespace quendral
