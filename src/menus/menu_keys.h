// The player's keys in the top menu.
#pragma once

#include "world/play_state.h"

namespace quendral {

// Once per tick. Answers the text box that an item asked for; 0 or less for none.
int handle_menu_keys(PlayState& play);

}  // namespace quendral
