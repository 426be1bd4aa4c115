/*
 * Carries a fighter from zero HP to an empty place and settles who has won. battle_death_check
 * drives it: it first kills enemies that depend on a boss, then clears each dead slot, and only
 * then judges the outcome. Clearing a slot resets the fighter's turn and statuses, gathers an
 * enemy's rewards into the shared spoils and takes the dead out of other fighters' target lists.
 */
#include "battle/death.h"

#include <algorithm>

#include "battle/headcount.h"
#include "battle/spawning.h"
#include "battle/target_cursor.h"
#include "battle/targeting.h"
#include "battle/turns.h"
#include "core/audio/sound.h"
#include "core/util/random.h"
#include "data/records/general.h"

namespace quendral {

namespace {

constexpr int max_battle_experience = 1'000'000;
constexpr std::size_t max_found_items = 17;

void find_item(int item, Spoils& spoils) {
    // Items of one kind share an entry. Once 17 kinds are held, a new kind is dropped, but more of
    // a known kind still count.
    const auto found = std::ranges::find(spoils.items, item, &ItemCount::item);
    if (found != spoils.items.end()) {
        ++found->count;
    } else if (spoils.items.size() < max_found_items) {
        spoils.items.push_back({item, 1});
    }
}

void collect_rewards(const EnemyDef& enemy, Spoils& spoils) {
    spoils.gold = smaller(spoils.gold + enemy.gold, max_battle_gold);
    spoils.experience = smaller(spoils.experience + enemy.experience, max_battle_experience);
    if (randombelow(100) < enemy.dropped.chance) {
        find_item(enemy.dropped.item, spoils);
    } else if (randombelow(100) < enemy.dropped.rare_chance) {
        find_item(enemy.dropped.rare_item, spoils);
    }
}

void play_death_sound(const EnemyDef& enemy) {
    // Zero selects the general default. Sounds are stored one higher than their index, and a
    // negative setting is silent.
    const int setting = enemy.death_sound == 0 ? gen[Gen::EnemyDeathSound] : enemy.death_sound;
    if (setting > 0) playsfx(setting - 1, false);
}

void leave_the_fight(int slot, BattleState& battle) {
    FightSprite& sprite = battle.sprites[slot];
    sprite.present = false;
    sprite.flip = false;
    // A hero who died of an attack's own cost was never struck, but lies there like any other.
    if (in_hero_range(slot) && occupied(slot)) sprite.dying = larger(sprite.dying, 1);
    battle.queue(slot).attack = none;
    for (Stat status : statuses) battle.stats(slot).restore(status);
    interrupt_turn(slot, battle);
}

void drop_from_target_lists(int dead, BattleState& battle) {
    for (int slot : fighter_slots) {
        AttackQueue& queue = battle.queue(slot);
        if (!queue.keeps_dead[dead]) std::erase(queue.targets, dead);
        // A queued attack that has lost its last target picks new ones. The current attacker is
        // left out.
        if (queue.targets.empty() && slot != battle.attack.attacker && queue.attack != none) {
            retarget(slot, LoadAttackDef(queue.attack), battle);
        }
    }
}

bool stands_in_the_way(int slot, const BattleState& battle) {
    return battle.alive(slot) && !battle.enemy_has(slot, Trait::HiddenFromHeroes) &&
           !battle.enemy_has(slot, Trait::NeedNotBeDefeated);
}

}  // namespace

void battle_death_check(BattleState& battle) {
    for (int slot : enemy_slots) {
        if (battle.alive(slot) && dies_when_alone(slot, battle)) start_dying(slot, battle);
    }
    for (int slot : fighter_slots) clear_dead_slot(slot, battle);
    if (std::ranges::none_of(enemy_slots,
                             [&](int slot) { return stands_in_the_way(slot, battle); })) {
        battle.outcome = Outcome::Victory;
    }
    // Checked last, so defeat replaces victory when both sides fall together.
    if (count_living_heroes(battle) == 0) battle.outcome = Outcome::Defeat;
}

void start_dying(int slot, BattleState& battle) {
    if (battle.alive(slot)) return;
    FightSprite& sprite = battle.sprites[slot];
    if (battle.enemy_has(slot, Trait::SlidesAway)) {
        sprite.slides = true;
        // An enemy at x 120 and 40 wide gets 16 ticks, a tenth of the distance from its right edge
        // to the screen's left.
        sprite.dying = roundint((sprite.x + sprite.width) / 10.0L);
        return;
    }
    const int own_ticks = in_enemy_range(slot) ? battle.enemy(slot).dissolve_ticks : 0;
    sprite.dying = own_ticks != 0 ? own_ticks : roundint(sprite.width / 2.0L);
}

void clear_dead_slot(int slot, BattleState& battle) {
    const bool enemy = in_enemy_range(slot);
    // Freeing an enemy's place makes later calls stop here, so its sound and rewards come once.
    if (battle.alive(slot) || (enemy && battle.place(slot).enemy < 0)) return;
    leave_the_fight(slot, battle);
    if (enemy) {
        play_death_sound(battle.enemy(slot));
        remove_dead_enemy(slot, battle.attack.plain, battle);
    }
    // While targets are being picked for an attack that keeps the dead, neither the queues nor the
    // aim are pruned.
    if (battle.targeting != Targeting::Off && battle.aim.keeps_dead) return;
    drop_from_target_lists(slot, battle);
    drop_from_aim(slot, battle);
}

bool dies_when_alone(int slot, BattleState& battle) {
    const bool boss_lives = std::ranges::any_of(enemy_slots, [&](int other) {
        return battle.alive(other) && battle.enemy_has(other, Trait::Boss);
    });
    if (boss_lives || !battle.enemy_has(slot, Trait::DiesWithoutBoss)) return false;
    // Zero HP is what lets the start_dying call in battle_death_check take effect, since that
    // ignores the living.
    battle.stats(slot).current[Stat::HP] = 0;
    return true;
}

void remove_dead_enemy(int slot, bool by_plain_attack, BattleState& battle) {
    death_spawns(slot, by_plain_attack, battle);
    collect_rewards(battle.enemy(slot), battle.spoils);
    // The place is freed last, after the spawns and rewards have been handled for the enemy in it.
    battle.place(slot).enemy = none;
}

}  // namespace quendral
