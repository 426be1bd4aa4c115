// Entering a map.
#pragma once

#include "data/saves/map_state.h"
#include "world/play_state.h"

namespace quendral {

// Holds the picture that stands in for the map.
constexpr int map_backdrop_page = 3;

// Makes `play.curmap` the current map and starts its script.
void prepare_map(PlayState& play);

// Those parts afresh from the game's lumps.
void load_map_parts(int map, MapParts parts);

// The text box's backdrop, else the script's, if there is one.
void load_backdrop();

// The map's song, or its silence. Where the map lets the music go on, `back_to_saved` returns to
// the song that was interrupted.
void play_map_music(const PlayState& play, bool back_to_saved);

}  // namespace quendral
