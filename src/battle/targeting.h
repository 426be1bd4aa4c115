// Whom an attack may be aimed at, and whom it picks when the player does not.
#pragma once

#include <vector>

#include "battle/state.h"

namespace quendral {

SlotSet valid_targets(int user, const AttackDef& attack, const BattleState& battle);
bool reaches_the_dead(const AttackDef& attack);
bool keeps_dead_targets(int user, const AttackDef& attack);
bool may_target(int user, int target, const BattleState& battle);
int count_targets(const SlotSet& slots);

// The one that the attack prefers; none when no slot is valid.
int best_target(const SlotSet& valid, int user, const AttackDef& attack, const BattleState& battle);

// Target lists, in slot order.
std::vector<int> target_all(const SlotSet& valid);
std::vector<int> target_first(const SlotSet& valid);
std::vector<int> target_preferred(const SlotSet& valid, int user, const AttackDef& attack,
                                  const BattleState& battle);
std::vector<int> choose_auto_targets(const SlotSet& valid, int user, const AttackDef& attack,
                                     const BattleState& battle);

// Replaces the user's target list with the attack's own choice.
void retarget(int user, const AttackDef& attack, BattleState& battle);

// Between the middles of two sprites' bottom edges.
int slot_distance_squared(int a, int b, const BattleState& battle);
int slot_distance(int a, int b, const BattleState& battle);

// Whether or not anyone stands there.
int random_ally_slot(int user);
int random_foe_slot(int user);

}  // namespace quendral
