// The sample game has no use for much that a game can hold. This adds it, so that edits reach it.
#pragma once

#include "gamebuilder/game.h"

namespace quendral::fuzz {

// `script` is run by the menu items and boxes that call for one.
void add_variety(Game& game, int script);

}  // namespace quendral::fuzz
