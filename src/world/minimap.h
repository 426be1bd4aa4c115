// The whole map at a glance.
#pragma once

namespace quendral {

// Shows it, with the leader's square blinking, until a key is pressed.
void show_minimap();

}  // namespace quendral
