// The party. Everything about a hero is kept by party slot, and moves with the hero.
#pragma once

#include <array>
#include <bitset>
#include <string>

#include "core/util/numbers.h"
#include "data/records/hero.h"
#include "data/records/item.h"

namespace quendral {

constexpr int party_slots = 41;
constexpr int active_slots = 4;  // those who walk and fight; the rest are the reserve
constexpr int last_party_slot = party_slots - 1;
constexpr int last_active_slot = active_slots - 1;
constexpr int spell_levels = 8;
constexpr int max_level = 99;

struct HeroStats {
    StatRow current;
    StatRow maximum;
    int level = 0;
    int levels_gained = 0;  // at the last change
    int weapon_picture = 0;
    int weapon_palette = 0;
    int battle_picture = 0;
    int battle_palette = 0;
    int walker_picture = 0;
    int walker_palette = 0;
    int default_weapon = none;

    // The two rows of 17 words that saves and scripts know this record as.
    static constexpr int first_look_word = 14;
    static constexpr int weapon_word = 16;
    static constexpr int row_words = 17;
    int read_word(int row, int word) const;
    void write_word(int row, int word, int value);

    // The hero's own pictures, palettes and default weapon.
    void take_looks(const HeroDef& def);
};

// One of a hero's battle commands.
struct BattleMenuEntry {
    enum class Kind { None, Attack, SpellList, Items };
    Kind kind = Kind::None;
    int id = 0;  // of the attack, or of a list that exists
    bool operator==(const BattleMenuEntry&) const = default;
};
using BattleMenu = std::array<BattleMenuEntry, 6>;

struct Experience {
    int gathered = 0;  // towards the next level
    int needed = 0;
};

using Equipment = std::array<int, equip_slots>;      // items
using SpellList = std::array<int, spells_per_list>;  // attacks
using SpellLists = std::array<SpellList, spell_lists>;
constexpr Equipment no_equipment = filled<equip_slots>(none);
constexpr SpellLists no_spells = filled<spell_lists>(filled<spells_per_list>(none));

template <class T>
using PerHero = std::array<T, party_slots>;

inline PerHero<int> party = filled<party_slots>(none);  // heroes
inline PerHero<std::string> heroname;
inline PerHero<HeroStats> herostat;
inline PerHero<Equipment> equipment = filled<party_slots>(no_equipment);
inline PerHero<SpellLists> spelllist = filled<party_slots>(no_spells);
inline PerHero<std::array<int, spell_levels>> levelmp;  // uses left
inline PerHero<BattleMenu> battlemenu;
inline PerHero<Experience> heroexp;
inline PerHero<Traits> heroflags;
inline PerHero<bool> partylock;
inline PerHero<std::bitset<spell_lists * spells_per_list>> learnmask;  // at the last level change

inline bool occupied(int slot) {
    return party[slot] >= 0;
}

// The first of a hero's battle commands.
BattleMenuEntry weaponcommand(const ItemDef& weapon);

// Into an empty slot. A level below 0 leaves it to the hero's definition.
void partyaddhero(int hero, int slot, int level = none);
void takeherotraits(int slot, const HeroDef& def);

// Reloads the party's map sprites too.
void partyswap(int a, int b);

// The first slot going from `first` to `last`, upward or downward, that suits; else none.
int partyfind(int hero, int first = 0, int last = last_party_slot);
int partyfindany(int first, int last);
int partyfindempty(int first, int last);

int partycount(int first, int last);
int partyactivecount();
int partyaveragelevel();

// A hero's rank is its place in the marching order. All three answer none when there is none.
int slot_at_rank(int rank);
int hero_at_rank(int rank);
int rank_of_hero(int hero);

// Text boxes and scripts share these. None of them leaves the active party empty, and those that
// change it reload its map sprites.
void partyremovehero(int hero);
void partyswapin(int hero);
void partyswapout(int hero);
void partylockhero(int hero, bool locked);
void refill_active_party();

int statatlevel(int level, int at_level0, int at_level99);
void computelevelmp(int slot, int level);
bool learntbylevel(const SpellDef& spell, int level);
int count_list_spells(int slot, int list);

// A night at the inn.
void restoreparty();
bool partywiped();

}  // namespace quendral
