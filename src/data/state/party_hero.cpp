// One hero of the party: its stats and spells, and making it from its definition.
#include <algorithm>
#include <cstdint>

#include "data/host.h"
#include "data/state/party.h"

namespace quendral {
namespace {

// A definition stores only this many of the trait words.
constexpr int defined_trait_words = 3;

// The field behind a word of the two rows; null for the default weapon and for words without one.
template <class Stats>
auto* statfield(Stats& stats, int row, int word) {
    using Field = decltype(&stats.level);
    // Stats is deduced, so the const read_word gets pointers to const and write_word gets writable
    // ones, from the same table.
    const std::array<std::array<Field, 4>, 2> extras{{
        {&stats.level, &stats.weapon_picture, &stats.battle_picture, &stats.battle_palette},
        {&stats.levels_gained, &stats.weapon_palette, &stats.walker_picture, &stats.walker_palette},
    }};
    // The default weapon is left out because its word is one higher than the field, which
    // read_word and write_word handle themselves. Word 16 of row 1 has no field: it reads as 0 and
    // writes to it are dropped.
    if (!inrange(row, 0, 1) || !inrange(word, 0, HeroStats::weapon_word - 1)) return Field{};
    if (word >= stat_count) return extras[row][word - stat_count];
    return &(row == 0 ? stats.current : stats.maximum).values[word];
}

HeroStats startingstats(const HeroDef& def, const ItemDef& weapon, int level) {
    HeroStats stats{
        .level = level,
        .weapon_picture = weapon.weapon_picture,
        .weapon_palette = weapon.weapon_palette,
    };
    for (Stat stat : all_stats) {
        stats.maximum[stat] =
            statatlevel(level, def.level0[stat], def.level99[stat]) + weapon.bonus[stat];
    }
    // The copy must follow the loop, which adds the weapon's bonus to the maximum; the hero then
    // starts with every stat full.
    stats.current = stats.maximum;
    stats.take_looks(def);
    return stats;
}

// Unnamed lists leave no gap: with only list 1 named, the menu is attack, list 1, items, and the
// other three entries stay Kind::None. spell_lists + 2 must not exceed the six entries.
BattleMenu startingcommands(const HeroDef& def, const ItemDef& weapon) {
    using Kind = BattleMenuEntry::Kind;
    BattleMenu menu;
    int next = 0;
    menu[next++] = weaponcommand(weapon);
    for (int list = 0; list < spell_lists; ++list) {
        if (!def.lists[list].name.empty()) menu[next++] = {Kind::SpellList, list};
    }
    menu[next] = {Kind::Items};
    return menu;
}

// A spell keeps its position from the definition, so those not yet learned leave none between the
// others.
SpellLists startingspells(const HeroDef& def, int level) {
    SpellLists lists = no_spells;
    for (int list = 0; list < spell_lists; ++list) {
        for (int entry = 0; entry < spells_per_list; ++entry) {
            const SpellDef& spell = def.lists[list].spells[entry];
            if (learntbylevel(spell, level)) lists[list][entry] = spell.attack;
        }
    }
    return lists;
}

}  // namespace

int HeroStats::read_word(int row, int word) const {
    if (row == 0 && word == weapon_word) return default_weapon + 1;
    const int* field = statfield(*this, row, word);
    return field ? *field : 0;
}

void HeroStats::write_word(int row, int word, int value) {
    // 0 and below store -1, no weapon; 5 stores item 4. statfield answers null for this word, so
    // the next line then does nothing.
    if (row == 0 && word == weapon_word) default_weapon = larger(value, 0) - 1;
    if (int* field = statfield(*this, row, word)) *field = value;
}

void HeroStats::take_looks(const HeroDef& def) {
    battle_picture = def.battle_picture;
    battle_palette = def.battle_palette;
    walker_picture = def.walker_picture;
    walker_palette = def.walker_palette;
    default_weapon = def.default_weapon;
}

BattleMenuEntry weaponcommand(const ItemDef& weapon) {
    return {BattleMenuEntry::Kind::Attack, larger(weapon.weapon_attack, 0)};
}

void takeherotraits(int slot, const HeroDef& def) {
    std::copy_n(def.traits.words.begin(), defined_trait_words, heroflags[slot].words.begin());
}

void partyaddhero(int hero, int slot, int level) {
    const HeroDef def = LoadHeroDef(hero);
    const ItemDef weapon = loaditemdata(def.default_weapon);
    if (level < 0) level = def.level;
    // Worked out before the slot is filled, so the newcomer is not yet in the party.
    if (level < 0) level = partyaveragelevel();

    party[slot] = hero;
    heroname[slot] = def.name;
    herostat[slot] = startingstats(def, weapon, level);
    equipment[slot] = no_equipment;
    equipment[slot][weapon_slot] = def.default_weapon;
    battlemenu[slot] = startingcommands(def, weapon);
    spelllist[slot] = startingspells(def, level);
    takeherotraits(slot, def);
    computelevelmp(slot, level);
    heroexp[slot] = {.needed = exp_to_next_level(level)};
    learnmask[slot].reset();
    partylock[slot] = false;

    if (def.traits.has(Trait::RenameOnJoining)) renamehero(slot);
}

// The curve grows by 275.22 from level 0 to level 99.
int statatlevel(int level, int at_level0, int at_level99) {
    if (level < 0) return 0;
    // From 20 at level 0 to 200 at level 99, level 50 gives growth (1 + 0.8) * 50 = 90, then 90 *
    // 180 / 275.222 + 20.1 = 78.96, so 79.
    const long double growth = (level / 50.0L + 0.8L) * level;
    return roundint(growth * ((at_level99 - at_level0) / 275.222L) + at_level0 + 0.1L);
}

// Each level from 0 up adds one use, in rounds that reach ever higher: spell level 1; 1 and 2; 1 to
// 3, and so on to all eight, after which the cycle starts again.
void computelevelmp(int slot, int level) {
    constexpr int cycle_length = spell_levels * (spell_levels + 1) / 2;
    // Levels below -1 count as -1, which gives no uses. The sum is 64 bits wide so that the
    // largest int cannot overflow.
    const std::int64_t uses = std::int64_t{larger(level, -1)} + 1;
    const int cycles = static_cast<int>(uses / cycle_length);
    int rest = static_cast<int>(uses % cycle_length);

    levelmp[slot] = {};
    for (int round = 1; round <= spell_levels; ++round) {
        // Level 40 has 41 uses: one full cycle of 36 and a rest of 5. The cycle gives 8 uses to
        // spell level 1, 7 to level 2, down to 1 for level 8; the rest adds 3 to level 1 and 2 to
        // level 2. Once spent, rest runs below 0, hence the test for more than 0.
        for (int spell_level = 0; spell_level < round; ++spell_level, --rest) {
            levelmp[slot][spell_level] += cycles + (rest > 0 ? 1 : 0);
        }
    }
}

bool learntbylevel(const SpellDef& spell, int level) {
    return spell.attack >= 0 && spell.level >= 0 && level >= spell.level;
}

int count_list_spells(int slot, int list) {
    const auto known = [](int attack) { return attack >= 0; };
    return static_cast<int>(std::ranges::count_if(spelllist[slot][list], known));
}

}  // namespace quendral
