// Composing the picture of one tick of the map loop.
#pragma once

#include "world/play_state.h"

namespace quendral {

// Draws on `drawpage`. Tile animations, the text box and the title move on by a tick.
void draw_map_screen(PlayState& play);

}  // namespace quendral
