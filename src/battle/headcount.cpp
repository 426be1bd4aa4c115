/*
 * Counts heroes and enemies by the state of their slots, each count with its own test.
 */
#include "battle/headcount.h"

#include <algorithm>

namespace quendral {

int count_living_heroes(const BattleState& battle) {
    return std::ranges::count_if(hero_slots, [&](int slot) { return battle.alive(slot); });
}

int count_living_enemies(const BattleState& battle) {
    return std::ranges::count_if(enemy_slots, [&](int slot) { return battle.alive(slot); });
}

// Goes by the dying countdown alone and does not look at HP.
int count_dying_enemies(const BattleState& battle) {
    return std::ranges::count_if(enemy_slots,
                                 [&](int slot) { return battle.sprites[slot].dying > 0; });
}

// Stricter than count_living_enemies: the sprite must also be present and the enemy not hidden
// from the heroes.
int count_targetable_enemies(const BattleState& battle) {
    return std::ranges::count_if(enemy_slots, [&](int slot) {
        return slot_alive(slot, battle) && !battle.enemy_has(slot, Trait::HiddenFromHeroes);
    });
}

bool slot_alive(int slot, const BattleState& battle) {
    return battle.sprites[slot].present && battle.alive(slot);
}

}  // namespace quendral
