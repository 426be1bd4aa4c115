// The paths that an attack's sprites take, as animation commands.
#pragma once

#include "battle/user_motion.h"

namespace quendral {

// The whole animation, down to its end command.
void emit_attack_pattern(const Scene& scene);

}  // namespace quendral
