// Attacks outside battle: spells cast and items used from the menus.
#pragma once

namespace quendral {

// The attack `none` accepts any living hero.
bool valid_field_target(int slot, int attack);
int count_field_targets(int attack);

// Steps `target` among the active slots; false, and no target, when none is valid.
bool next_field_target(int direction, int& target, int attack, bool from_current);

// `caster` is none for an item. `all` is 0 for one target, else the number of valid ones. Answers
// whether anyone was affected, and moves the target on if it is no longer valid.
bool outside_battle_cure(int attack, int& target, int caster, int all);

// The battle's damage roll in small: no aim, no elements and no damage cap.
void field_attack_effect(int caster, int target, int attack, int all);

// Teaches the spell wherever the hero's lists have it at that level; none: not learnt by level.
bool trylearn(int slot, int attack, int level);

}  // namespace quendral
