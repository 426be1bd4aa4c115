// Playing the current attack's animation commands, and what follows its end.
#pragma once

#include "battle/state.h"

namespace quendral {

// One tick: commands are played until one of them waits or the attack ends.
void play_attack(BattleState& battle);

// Takes down a caption that was to last as long as the attack, and runs the death check.
void clear_attack_caption(BattleState& battle);

}  // namespace quendral
