// The debug tool that takes the party to any tile of any map.
#pragma once

namespace quendral {

// Answers whether `map` has changed, and so has to be prepared.
bool debug_teleport(int& map);

}  // namespace quendral
