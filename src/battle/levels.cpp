/*
 * Adds experience, raises levels and brings stats and spells into line with them. add_hero_exp
 * changes the level and leaves the difference in levels_gained; update_hero_levels reads that to
 * move the maximums, refill the current values and update the spell lists, so it has to come
 * second. assign_hero_exp runs both for a new total, and there the difference can be negative.
 */
#include "battle/levels.h"

#include <cstdint>

#include "data/records/general.h"
#include "data/state/party.h"

namespace quendral {
namespace {

constexpr int first_need = 30;
constexpr int largest_need = 1'000'000;

// The curve reaches its largest need well before the last level.
using NeedTable = std::array<int, max_level + 1>;

const NeedTable& needs() {
    static const NeedTable table = [] {
        NeedTable need{first_need};
        for (int level = 1; level <= max_level; ++level) {
            // Each need builds on the rounded one before it: 30, then 30 * 1.2 + 5 = 41, then
            // 54.2, which becomes 54.
            need[level] = smaller(roundint(need[level - 1] * 1.2L + 5), largest_need);
        }
        return need;
    }();
    return table;
}

// Maximums move along the curve rather than to it, so what items and scripts added stays.
void grow_stats(int slot, const HeroDef& def) {
    HeroStats& stats = herostat[slot];
    StatRow worn;
    // With this option the worn equipment's bonuses are added to the maximums once per level: a
    // bonus of 3 over two levels adds 6.
    if (gameoption(GameOption::LevelUpBug)) {
        for (int item : equipment[slot]) {
            if (item < 0) continue;
            const StatRow bonus = loaditemdata(item).bonus;
            for (Stat stat : all_stats) worn[stat] += bonus[stat];
        }
    }
    for (Stat stat : all_stats) {
        const auto at = [&](int level) {
            return statatlevel(level, def.level0[stat], def.level99[stat]);
        };
        // After rising from level 3 to 5 this is the curve at 5 less the curve at 3. A negative
        // levels_gained makes the growth a loss in the same way.
        const int growth = at(stats.level) - at(stats.level - stats.levels_gained) +
                           stats.levels_gained * worn[stat];
        stats.maximum[stat] = capstat(stat, stats.maximum[stat] + growth);
    }
}

void refill_stats(int slot) {
    HeroStats& stats = herostat[slot];
    const StatRow before = stats.current;
    stats.current = stats.maximum;
    if (gameoption(GameOption::NoHPRefillOnLevelUp)) stats.current[Stat::HP] = before[Stat::HP];
    if (gameoption(GameOption::NoMPRefillOnLevelUp)) {
        stats.current[Stat::MP] = before[Stat::MP];
    } else {
        // The uses per spell level are renewed only when MP is refilled too.
        computelevelmp(slot, stats.level);
    }
}

void update_spells(int slot, const HeroDef& def, bool forget) {
    const int level = herostat[slot].level;
    for (int list = 0; list < spell_lists; ++list) {
        for (int entry = 0; entry < spells_per_list; ++entry) {
            const SpellDef& spell = def.lists[list].spells[entry];
            int& known = spelllist[slot][list][entry];
            // Fills blank entries only, so a spell that is already there is never replaced.
            if (known == none && learntbylevel(spell, level)) {
                known = spell.attack;
                learnmask[slot].set(list * spells_per_list + entry);
            }
            // A spell is forgotten only if it is the one that the hero's definition puts in this
            // entry; a different one stays.
            if (forget && known == spell.attack && level < spell.level) known = none;
        }
    }
}

}  // namespace

int exp_to_next_level(int level) {
    return needs()[clampint(level, 0, max_level)];
}

int experience_to_level(int level) {
    // Levels beyond the highest cost the largest need each. The 64-bit sum is cut to an int's
    // range at the end. Level 2 takes 30 + 41 = 71.
    std::int64_t total = (std::int64_t{larger(level, max_level)} - max_level) * largest_need;
    for (int below = 0; below < smaller(level, max_level); ++below) total += needs()[below];
    return saturate(total);
}

int count_living_heroes() {
    int count = 0;
    for (int slot = 0; slot < active_slots; ++slot) {
        if (occupied(slot) && herostat[slot].current[Stat::HP] > 0) ++count;
    }
    return count;
}

void add_hero_exp(int slot, int amount) {
    HeroStats& stats = herostat[slot];
    Experience& experience = heroexp[slot];
    // Cleared before the early return, so that update_hero_levels does not apply an old gain
    // again.
    stats.levels_gained = 0;
    if (!occupied(slot) || stats.level >= max_level) return;

    experience.gathered = saturate(std::int64_t{experience.gathered} + amount);
    // One award can bring several levels: 100 at level 0 pays 30 and 41, leaving level 2 with 29
    // gathered.
    while (experience.gathered >= experience.needed && stats.level < max_level) {
        experience.gathered -= experience.needed;
        ++stats.level;
        ++stats.levels_gained;
        experience.needed = exp_to_next_level(stats.level);
    }
}

void update_hero_levels(int slot, bool forget) {
    learnmask[slot].reset();
    if (herostat[slot].levels_gained == 0) return;
    const HeroDef def = LoadHeroDef(party[slot]);
    grow_stats(slot, def);
    refill_stats(slot);
    update_spells(slot, def, forget);
}

void assign_hero_exp(int slot, int total, bool forget) {
    HeroStats& stats = herostat[slot];
    const int old_level = stats.level;
    const int spent = experience_to_level(old_level);

    // A hero who loses levels climbs again from level 0.
    const bool falls = total < spent;
    if (falls) {
        stats.level = 0;
        heroexp[slot].needed = first_need;
    }
    heroexp[slot].gathered = 0;
    add_hero_exp(slot, falls ? total : total - spent);
    // add_hero_exp counted from level 0 if the hero fell, so the change is taken from the old
    // level instead.
    stats.levels_gained = stats.level - old_level;
    update_hero_levels(slot, forget);
    if (falls) learnmask[slot].reset();
}

}  // namespace quendral
