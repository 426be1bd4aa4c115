// The upgrade's progress report: a scrolling area of the shown page, and the log.
#pragma once

#include <string_view>

namespace quendral {

// The next message is the first of a run: it clears the area and puts up the heading.
void reset_rpgfix();
void rpgfix(std::string_view text);

void msgareainit(int top, int bottom, int color);
void msgareanewline(std::string_view text);
void msgareaprint(std::string_view text);

}  // namespace quendral
