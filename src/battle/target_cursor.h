// The player's choice of targets for the choosing hero's attack.
#pragma once

#include "battle/state.h"

namespace quendral {

void target_cursor_tick(BattleState& battle);
void start_targeting(BattleState& battle);
void confirm_targets(BattleState& battle);

// A fighter has died under the player's hands.
void drop_from_aim(int slot, BattleState& battle);

// The axis is &FightSprite::x or &FightSprite::y, and the direction -1 or 1.
using Axis = int FightSprite::*;
// The valid slots that lie that way from a slot.
SlotSet nearest_in_direction(int from, int direction, Axis axis, const BattleState& battle);
// Moves the cursor to the nearest of them. False when there is none.
bool next_target_in_direction(int direction, Axis axis, BattleState& battle);

}  // namespace quendral
