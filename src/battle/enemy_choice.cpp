/*
 * Picks a random attack for the ready enemy from its list for being alone, for being weak or for
 * the usual case, in that order of preference. A pick that can be afforded is queued, given its
 * targets and ends the turn. One that cannot is drawn again, unless the enemy is short of MP and
 * has the trait that makes this cost it the turn.
 */
#include "battle/enemy_choice.h"

#include <algorithm>
#include <utility>

#include "battle/costs.h"
#include "battle/headcount.h"
#include "battle/spawning.h"
#include "battle/targeting.h"
#include "core/util/random.h"

namespace quendral {

namespace {

const EnemyAttacks& attack_list(const EnemyDef& enemy, bool weak, bool alone) {
    if (alone && count_enemy_attacks(enemy.alone_attacks) > 0) return enemy.alone_attacks;
    if (weak && count_enemy_attacks(enemy.weak_attacks) > 0) return enemy.weak_attacks;
    return enemy.attacks;
}

// Answers whether the enemy's turn is used up.
bool try_attack(int id, int slot, BattleState& battle) {
    const AttackDef attack = LoadAttackDef(id);
    AttackQueue& queue = battle.queue(slot);
    if (!can_afford_attack(attack, slot, none, battle)) {
        queue.attack = none;
        return battle.stats(slot).current[Stat::MP] < attack.mp_cost &&
               battle.enemy_has(slot, Trait::SkipsTurnWithoutMP);
    }
    queue.attack = id;
    queue.delay = attack.delay;
    retarget(slot, attack, battle);
    return true;
}

}  // namespace

void choose_enemy_attack(BattleState& battle) {
    const int slot = std::exchange(battle.ready_enemy, none);
    const EnemyDef& enemy = battle.enemy(slot);
    // Counted before the spawning, so the alone list still applies when companions have just
    // joined.
    const bool alone = count_targetable_enemies(battle) == 1;
    if (alone) spawn_enemies(slot, enemy.spawns.when_alone, battle);

    const EnemyAttacks& attacks = attack_list(enemy, battle.stats(slot).weak(), alone);
    if (count_enemy_attacks(attacks) == 0) return;
    // Blank entries and unaffordable attacks use up tries too. The limit ends the search when
    // nothing can be afforded, and the turn is then left unspent.
    for (int tries = 0; tries < 100; ++tries) {
        const int id = attacks[randombelow(attacks.size())];
        if (id >= 0 && try_attack(id, slot, battle)) {
            battle.queue(slot).spend_turn();
            return;
        }
    }
}

int count_enemy_attacks(const EnemyAttacks& attacks) {
    return std::ranges::count_if(attacks, [](int id) { return id >= 0; });
}

}  // namespace quendral
