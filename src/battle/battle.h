// Fighting a battle.
#pragma once

#include "core/util/numbers.h"

namespace quendral {

inline int lastformation = none;

// Answers true after a victory or when a timer ends the battle. `fatal` is set by a defeat, cleared
// by a timer, and otherwise left alone.
bool run_battle(int formation, bool& fatal);

}  // namespace quendral
