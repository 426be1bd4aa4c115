// Showing a text box, and carrying out its actions when it is dismissed.
#pragma once

#include "world/play_state.h"

namespace quendral {

// Unless the answer is Shown, a box that is on screen stays there.
enum class BoxStart { Shown, ScriptInstead };
BoxStart prepare_text_box(PlayState& play, int box);

// Once per tick each, while a box is shown.
void move_choice_cursor();
void draw_text_box();

void advance_text_box(PlayState& play);

// Back to the script's backdrop, or to the map.
void close_box_backdrop();

}  // namespace quendral
