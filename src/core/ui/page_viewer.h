// A debug view of a video page, on Scroll Lock with 2 or 3.
#pragma once

namespace quendral {

// Shows the page until a key is pressed. Three of the keys paint over it.
void inspectpage(int page);

}  // namespace quendral
