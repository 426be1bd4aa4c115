/*
 * Works out which slots an attack can be aimed at and picks among them when no player does.
 * valid_targets tests each slot and gives a SlotSet; choose_auto_targets turns that set into a
 * list as the attack's target setting says, going through best_target when the preferred slot is
 * wanted. retarget runs the two in turn and stores the list in the user's queue, the one change to
 * the battle made here. An empty set ends as an empty list.
 */
#include "battle/targeting.h"

#include <cmath>
#include <functional>
#include <limits>

#include "core/util/log.h"
#include "core/util/random.h"

namespace quendral {

namespace {

// Most classes ask for a sprite that is present, but fellow_hero asks just for an occupied hero
// slot, so a dead hero whose sprite is gone can still be reached. It needs a hero as user too: for
// an enemy, DeadAllies matches no slot.
bool in_target_class(int slot, int user, TargetClass target_class, const BattleState& battle) {
    const HitMemory& memory = battle.fighters[user].memory;
    const bool present = battle.sprites[slot].present;
    const bool ally = in_hero_range(slot) == in_hero_range(user);
    const bool fellow_hero = ally && in_hero_range(slot) && occupied(slot);
    switch (target_class) {
        case TargetClass::Foes: return present && !ally;
        case TargetClass::Allies: return present && ally;
        case TargetClass::Self: return slot == user;
        case TargetClass::Everyone: return present;
        case TargetClass::AlliesDeadOrAlive: return fellow_hero || (present && ally);
        case TargetClass::OtherAllies: return present && ally && slot != user;
        case TargetClass::LastAttacker: return present && slot == memory.last_attacker;
        case TargetClass::Attackers: return present && memory.hit_by[slot];
        case TargetClass::PastTargets: return present && memory.targeted[slot];
        case TargetClass::StoredTargets: return present && memory.stored[slot];
        case TargetClass::DeadAllies: return fellow_hero && !battle.alive(slot);
    }
    return false;
}

// The flags number each side from 0, so an enemy's slot is counted from first_enemy.
bool spares(const AttackDef& attack, int slot) {
    return attack.has(in_hero_range(slot) ? nth(AttackFlag::SparesHeroSlot, slot)
                                          : nth(AttackFlag::SparesEnemySlot, slot - first_enemy));
}

int first_valid(const SlotSet& valid, int from = 0) {
    for (int slot = from; slot < fighter_count; ++slot) {
        if (valid[slot]) return slot;
    }
    return none;
}

// Draws again until a valid slot comes up. The limit ends the search when the set is empty; should
// luck fail with a set that is not, best_target falls back to the first valid slot.
int random_valid(const SlotSet& valid) {
    for (int tries = 0; tries < 1000; ++tries) {
        const int slot = randombelow(fighter_count);
        if (valid[slot]) return slot;
    }
    return none;
}

// Ties keep the lower slot, and a slot has to beat `bound` to be considered at all.
template <class Better, class Measure>
int extreme(const SlotSet& valid, Better better, int bound, const Measure& measure) {
    int best = none;
    for (int slot : fighter_slots) {
        // The bound doubles as the best measure so far. With std::less and measures of 30, 20 and
        // 20, it goes from 32767 to 30 to 20; the third slot does not beat 20, so the second one
        // wins.
        if (!valid[slot] || !better(measure(slot), bound)) continue;
        bound = measure(slot);
        best = slot;
    }
    return best;
}

// In hundredths of a percent.
int share_of_maximum(const FightStats& stats, Stat stat) {
    // Avoids a division by zero. The lowest int fails HighestPercent's bound of -1, but comes
    // before any real share under LowestPercent.
    if (stats.maximum[stat] == 0) return std::numeric_limits<int>::min();
    // 50 out of 200 gives 10000 / 200 * 50 = 2500, which is 25 percent.
    return floorint(10000.0L / stats.maximum[stat] * stats.current[stat]);
}

int best_by_stat(const SlotSet& valid, const AttackDef& attack, const BattleState& battle) {
    // A sort stat of the attack's own goes before the stat that it hits. A number out of range
    // gives none, and best_target then takes the first valid slot.
    const int number = attack.sort_stat != none ? attack.sort_stat : ordinal(attack.target_stat);
    if (!checkrange(number, 0, fight_stat_count - 1, "best_target", "stat")) return none;
    const auto value = [&](int slot) { return battle.stats(slot).current[Stat{number}]; };
    const auto share = [&](int slot) { return share_of_maximum(battle.stats(slot), Stat{number}); };
    switch (attack.preference) {
        // The starting bounds decide who qualifies: -1 lets in a value of 0, and 10001 lets in a
        // full 10000 but not a stat above its maximum.
        case TargetPreference::LowestStat: return extreme(valid, std::less(), 32767, value);
        case TargetPreference::HighestStat: return extreme(valid, std::greater(), -1, value);
        case TargetPreference::LowestPercent: return extreme(valid, std::less(), 10001, share);
        default: return extreme(valid, std::greater(), -1, share);
    }
}

int best_by_preference(const SlotSet& valid, int user, const AttackDef& attack,
                       const BattleState& battle) {
    const bool hero = in_hero_range(user);
    // A hero's attack on everyone looks through the enemy slots first. If none of those is valid
    // the search gives none, and best_target starts again from slot 0.
    const int foes_first = hero && attack.target_class == TargetClass::Everyone ? first_enemy : 0;
    const auto distance = [&](int slot) { return slot_distance_squared(user, slot, battle); };
    switch (attack.preference) {
        case TargetPreference::BySide:
            return hero ? first_valid(valid, foes_first) : random_valid(valid);
        case TargetPreference::First: return first_valid(valid, foes_first);
        // The bound is a squared distance, so slots about 447 pixels away or more are not
        // considered.
        case TargetPreference::Closest: return extreme(valid, std::less(), 200000, distance);
        case TargetPreference::Farthest: return extreme(valid, std::greater(), -1, distance);
        case TargetPreference::Random: return random_valid(valid);
        case TargetPreference::LowestStat:
        case TargetPreference::HighestStat:
        case TargetPreference::LowestPercent:
        case TargetPreference::HighestPercent: return best_by_stat(valid, attack, battle);
    }
    return none;
}

std::vector<int> list_of(int slot) {
    // The braces make a list that holds the slot; parentheses would make a list of that many
    // zeros.
    return slot == none ? std::vector<int>{} : std::vector{slot};
}

int random_slot(bool among_heroes) {
    return among_heroes ? randombelow(active_slots) : first_enemy + randombelow(formation_slots);
}

}  // namespace

SlotSet valid_targets(int user, const AttackDef& attack, const BattleState& battle) {
    SlotSet valid;
    for (int slot : fighter_slots) {
        // An attack on oneself skips may_target, so a hidden fighter can still choose itself. The
        // spared slots count for every class.
        valid[slot] = in_target_class(slot, user, attack.target_class, battle) &&
                      !spares(attack, slot) &&
                      (attack.target_class == TargetClass::Self || may_target(user, slot, battle));
    }
    return valid;
}

bool keeps_dead_targets(int user, const AttackDef& attack) {
    return in_hero_range(user) && reaches_the_dead(attack);
}

bool reaches_the_dead(const AttackDef& attack) {
    return attack.target_class == TargetClass::AlliesDeadOrAlive ||
           attack.target_class == TargetClass::DeadAllies;
}

bool may_target(int user, int target, const BattleState& battle) {
    const Trait hidden = in_hero_range(user) ? Trait::HiddenFromHeroes : Trait::HiddenFromEnemies;
    return !battle.enemy_has(target, hidden);
}

int count_targets(const SlotSet& slots) {
    return static_cast<int>(slots.count());
}

int best_target(const SlotSet& valid, int user, const AttackDef& attack,
                const BattleState& battle) {
    const int best = best_by_preference(valid, user, attack, battle);
    // This search covers all slots, so the result is none only when the set is empty.
    return best != none ? best : first_valid(valid);
}

std::vector<int> target_all(const SlotSet& valid) {
    std::vector<int> targets;
    for (int slot : fighter_slots) {
        if (valid[slot]) targets.push_back(slot);
    }
    return targets;
}

std::vector<int> target_first(const SlotSet& valid) {
    return list_of(first_valid(valid));
}

std::vector<int> target_preferred(const SlotSet& valid, int user, const AttackDef& attack,
                                  const BattleState& battle) {
    return list_of(best_target(valid, user, attack, battle));
}

std::vector<int> choose_auto_targets(const SlotSet& valid, int user, const AttackDef& attack,
                                     const BattleState& battle) {
    switch (attack.target_setting) {
        case TargetSetting::All: return target_all(valid);
        case TargetSetting::First: return target_first(valid);
        case TargetSetting::Either:
            // 33 draws in 100 take everyone; the others fall through and take the preferred slot,
            // as One and Roulette do.
            if (randombelow(100) < 33) return target_all(valid);
            [[fallthrough]];
        case TargetSetting::One:
        case TargetSetting::Roulette: return target_preferred(valid, user, attack, battle);
    }
    return {};
}

void retarget(int user, const AttackDef& attack, BattleState& battle) {
    const SlotSet valid = valid_targets(user, attack, battle);
    battle.queue(user).targets = choose_auto_targets(valid, user, attack, battle);
}

int slot_distance_squared(int a, int b, const BattleState& battle) {
    const FightSprite& from = battle.sprites[a];
    const FightSprite& to = battle.sprites[b];
    // A sprite at x 100, 32 wide, has its middle at 116; one at x 40, 50 wide, at 65. With bottom
    // edges at 120 and 150 the result is 51 * 51 + 30 * 30 = 3501, which slot_distance makes 59.
    const long double dx = from.x + from.width / 2 - (to.x + to.width / 2);
    const long double dy = from.y + from.height - (to.y + to.height);
    return roundint(dx * dx + dy * dy);
}

int slot_distance(int a, int b, const BattleState& battle) {
    return roundint(std::sqrt(static_cast<long double>(slot_distance_squared(a, b, battle))));
}

// The slot drawn may be the user's own.
int random_ally_slot(int user) {
    return random_slot(in_hero_range(user));
}

int random_foe_slot(int user) {
    return random_slot(!in_hero_range(user));
}

}  // namespace quendral
