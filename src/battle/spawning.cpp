/*
 * Turns the spawn rules of struck or dead enemies into new enemies, by writing them into free
 * formation slots and loading them from there, under a limit shared through the battle's
 * spawns_this_tick.
 */
#include "battle/spawning.h"

#include <utility>

#include "battle/setup.h"
#include "core/util/log.h"

namespace quendral {

namespace {

// Spawns that die at once free their slots and may spawn again, without end.
constexpr int max_spawns_per_tick = 256;

bool may_spawn(BattleState& battle) {
    if (battle.spawns_this_tick > max_spawns_per_tick) return false;
    // Spawns 1 to 256 pass. The 257th is refused and logged, and later ones stop at the test
    // above, so the message appears once until the counter is reset.
    if (++battle.spawns_this_tick <= max_spawns_per_tick) return true;
    logdebug("spawn_enemies: too many spawns at once");
    return false;
}

int spawn_for_hit(const SpawnRules& rules, const CurrentAttack& attack) {
    if (attack.plain) return rules.on_plain_hit;
    // The lowest-numbered element that has both a rule and a place in the attack wins.
    for (int element = 0; element < element_count; ++element) {
        const int enemy = rules.on_element_hit[element];
        if (enemy >= 0 && attack.def.has(nth(AttackFlag::Element, element))) return enemy;
    }
    return none;
}

}  // namespace

void spawn_enemies(int spawner, int enemy, BattleState& battle) {
    if (enemy < 0) return;
    for (int left = battle.enemy(spawner).spawns.count; left > 0; --left) {
        // Looked up afresh for each spawn, since loading the previous one may have taken or freed
        // slots.
        const int free = free_formation_slot(battle.formation);
        if (free == none || !may_spawn(battle)) return;
        battle.formation.slots[free].enemy = enemy;
        load_battle_enemy(free, Arrival::Spawned, battle);
    }
}

void death_spawns(int slot, bool by_plain_attack, BattleState& battle) {
    SpawnRules& rules = battle.enemy(slot).spawns;
    // The rule is cleared before the spawning starts, so a further call for this enemy finds none.
    if (by_plain_attack) spawn_enemies(slot, std::exchange(rules.on_plain_death, none), battle);
    spawn_enemies(slot, std::exchange(rules.on_death, none), battle);
}

void spawn_on_hit(int slot, BattleState& battle) {
    spawn_enemies(slot, spawn_for_hit(battle.enemy(slot).spawns, battle.attack), battle);
}

}  // namespace quendral
