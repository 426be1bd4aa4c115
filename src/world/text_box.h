// Showing a text box, and carrying out its actions when it is dismissed.
#pragma once

#include "world/play_state.h"

namespace quendral {

void prepare_text_box(PlayState& play, int box);
void draw_text_box();
void advance_text_box(PlayState& play);

}  // namespace quendral
