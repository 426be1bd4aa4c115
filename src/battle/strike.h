// The moment at which an attack takes effect on one target, with all its side effects.
#pragma once

#include "battle/state.h"

namespace quendral {

void play_strike(int target, BattleState& battle);

void apply_attack_tags(const AttackTagRule& rule, TagEvent event);

}  // namespace quendral
