// Entering a map.
#pragma once

#include "world/play_state.h"

namespace quendral {

// Makes `play.curmap` the current map and starts its script.
void prepare_map(PlayState& play);

// The map's song, or its silence. Where the map lets the music go on, `back_to_saved` returns to
// the song that was interrupted.
void play_map_music(const PlayState& play, bool back_to_saved);

}  // namespace quendral
