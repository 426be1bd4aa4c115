/*
 * Plays one strike from tags and damage through to its aftermath. play_strike settles a hit or
 * miss first, then death, spawns and costs, and counts the living last, so that the counts see
 * what those steps changed. The attack and its attacker come from battle.attack, and tag rules run
 * at the events they name.
 */
#include "battle/strike.h"

#include "battle/costs.h"
#include "battle/damage.h"
#include "battle/death.h"
#include "battle/headcount.h"
#include "battle/hero_menus.h"
#include "battle/running_away.h"
#include "battle/spawning.h"
#include "battle/stealing.h"
#include "battle/targeting.h"
#include "data/state/tags.h"

namespace quendral {

namespace {

void apply_tag_rules(const AttackDef& attack, TagEvent event) {
    for (const AttackTagRule& rule : attack.tag_rules) apply_attack_tags(rule, event);
}

void cancel_queued_attack(AttackQueue& queue) {
    if (queue.attack == none) return;
    // Dropping the id is enough to cancel; the meter and the target list keep their values.
    if (!LoadAttackDef(queue.attack).has(AttackFlag::CannotBeCancelled)) queue.attack = none;
}

// Leaves the enemy's stolen loot alone, so stealing from it remains possible.
void erase_rewards(EnemyDef& enemy) {
    enemy.gold = enemy.experience = 0;
    enemy.dropped.chance = enemy.dropped.rare_chance = 0;
}

void follow_hit(int target, BattleState& battle) {
    const AttackDef& attack = battle.attack.def;
    if (attack.has(AttackFlag::CancelsTargetAttack)) cancel_queued_attack(battle.queue(target));
    if (attack.has(AttackFlag::EraseRewards) && in_enemy_range(target)) {
        erase_rewards(battle.enemy(target));
    }
    if (attack.has(AttackFlag::RunAway)) flee_at_once(battle);
    // Hit rules run before Killed rules, so a Killed rule can check a tag that this hit has just
    // set.
    apply_tag_rules(attack, TagEvent::Hit);
    if (!battle.alive(target)) apply_tag_rules(attack, TagEvent::Killed);
    if (steal_attack(battle.attack.attacker, target, battle)) mark_usable_items(battle);
}

void stand_or_fall(int target, BattleState& battle) {
    start_dying(target, battle);
    if (!battle.alive(target)) return;
    // Ends a death under way, as for a revived hero, whose dying would otherwise keep the dead
    // pose on.
    battle.sprites[target].present = true;
    battle.sprites[target].dying = 0;
}

}  // namespace

void play_strike(int target, BattleState& battle) {
    const AttackDef& attack = battle.attack.def;
    const int user = battle.attack.attacker;
    apply_tag_rules(attack, TagEvent::Used);
    if (strike_target(user, target, battle)) {
        follow_hit(target, battle);
    } else {
        apply_tag_rules(attack, TagEvent::Missed);
    }
    stand_or_fall(target, battle);
    if (in_enemy_range(target) && !attack.has(AttackFlag::NoSpawnOnHit)) {
        spawn_on_hit(target, battle);
    }
    pay_attack_costs(battle);
    if (count_living_heroes(battle) == 0) {
        // Clearing the id ends the attack, while def stays intact for the reference held above.
        battle.attack.id = none;
    } else if (!battle.alive(target) && count_living_enemies(battle) > 0) {
        retarget(user, attack, battle);  // for a chained attack: this one's strikes are settled
    }
}

void apply_attack_tags(const AttackTagRule& rule, TagEvent event) {
    if (rule.when != event) return;
    // The sign gives the wanted state and 0 means no condition: check -5 with set 7 turns tag 7 on
    // if tag 5 is off.
    if (rule.check != 0 && tag.has(magnitude(rule.check)) != (rule.check > 0)) return;
    settag(magnitude(rule.set), rule.set >= 0);
}

}  // namespace quendral
