// What the commands on sound effects remember.
#pragma once

namespace quendral {

// The scripts' effects are played as they are named again.
void forget_sfx_remap();

}  // namespace quendral
