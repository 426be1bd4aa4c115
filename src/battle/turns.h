// The passing of time in a battle: meters, delays, statuses, and whose turn it is.
#pragma once

#include "battle/state.h"

namespace quendral {

void tick_ready_meters(BattleState& battle);

// Each moves its pointer on by one slot and gives that slot its turn if it is due. While no attack
// is playing, the first also lets time pass.
void advance_attack_queue(BattleState& battle);
void advance_hero_turn(BattleState& battle);
void advance_enemy_turn(BattleState& battle);

// The fighter is ready no longer, and loses whatever choice it was making.
void interrupt_turn(int slot, BattleState& battle);

}  // namespace quendral
