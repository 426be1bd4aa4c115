// The debug overlay that lists the tags and lets a tester set and clear them.
#pragma once

namespace quendral {

// Once per frame: takes the frame's keys, then draws on the page being drawn.
void drawtagdebug();

}  // namespace quendral
