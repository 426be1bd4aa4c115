// "Lantern", the five-minute quest that shows the player at work.
#pragma once

#include "gamebuilder/game.h"

namespace quendral {

Game sample_game();

}  // namespace quendral
