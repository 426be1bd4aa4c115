// The text box on screen.
#pragma once

#include "data/records/text_box.h"

namespace quendral {

// Counts down from `box_lines` while the lines appear.
constexpr int box_closed = 0;
constexpr int box_complete = 1;
inline int boxshown = box_closed;

inline int boxnum = 0;
inline int boxcursor = 0;  // the choice selected
inline TextBox shownbox;   // with its text codes expanded

}  // namespace quendral
