// Bringing an older game's lumps up to the current data format.
#pragma once

#include "core/video/font.h"

namespace quendral {

// After load_gen. The oldest games get the built-in font, which is left in `game_font`.
void upgraderpg(Font8x8& game_font);

}  // namespace quendral
