// Running the newest script, and those it calls or uncovers, until one waits or none is left.
#pragma once

#include "world/play_state.h"

namespace quendral {

// The state of a suspended script that goes on because the one above it has ended.
enum class Resumed { Nothing, Waiting, Ready };

// Answers what the last such script of this run was doing.
Resumed interpret_scripts(PlayState& play);

}  // namespace quendral
