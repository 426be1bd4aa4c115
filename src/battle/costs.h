// What an attack costs its user.
#pragma once

#include "battle/state.h"

namespace quendral {

// `spell_level` is that of a spell from a level-MP list, else none. HP and money are not checked.
bool can_afford_attack(const AttackDef& attack, int user, int spell_level,
                       const BattleState& battle);

// Whatever the current attack's user still owes for it.
void pay_attack_costs(BattleState& battle);

}  // namespace quendral
