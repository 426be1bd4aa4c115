// Dying, what the dead leave behind, and deciding the battle.
#pragma once

#include "battle/state.h"

namespace quendral {

// Takes the dead out of the fight and sets the outcome. It never runs in the middle of an attack.
void battle_death_check(BattleState& battle);

// Both do nothing to the living.
void start_dying(int slot, BattleState& battle);
void clear_dead_slot(int slot, BattleState& battle);

// Kills an enemy that cannot live without a boss when there is none, and answers whether it did.
bool dies_when_alone(int slot, BattleState& battle);

// Collects the enemy's rewards and frees its formation slot.
void remove_dead_enemy(int slot, bool by_plain_attack, BattleState& battle);

}  // namespace quendral
