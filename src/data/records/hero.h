// A hero as the game defines it.
#pragma once

#include <array>
#include <string>

#include "core/io/words.h"
#include "core/util/numbers.h"
#include "data/records/stats.h"

namespace quendral {

constexpr int spell_lists = 4;
constexpr int spells_per_list = 24;
constexpr int spells_per_level = 3;

enum class SpellListKind { MP, LevelMP, Random };

struct SpellDef {
    int attack = none;
    int level = none;  // at which it is learnt; none: only when taught
};

struct SpellListDef {
    std::string name;  // a list without one is no battle command
    SpellListKind kind = SpellListKind::MP;
    std::array<SpellDef, spells_per_list> spells;
};

// Tags kept in step with the party; 0 for none.
struct HeroTags {
    int joined = 0;
    int alive = 0;
    int leader = 0;
    int active = 0;
};

struct HeroDef {
    std::string name;
    int battle_picture = 0;
    int battle_palette = 0;
    int walker_picture = 0;
    int walker_palette = 0;
    int level = 0;  // below 0: the active party's average
    int default_weapon = 0;
    StatRow level0;
    StatRow level99;
    std::array<SpellListDef, spell_lists> lists;
    Traits traits;
    HeroTags tags;
    int max_name_length = 0;    // 0: the default
    std::array<Point, 2> hand;  // in the two frames of a swing
};

// Here and for every other record, `encode` leaves alone the words that no field covers.
constexpr int hero_words = 318;
void decode(ConstWords words, HeroDef& hero);
void encode(const HeroDef& hero, Words words);

// A hero that does not exist is logged and comes back blank.
HeroDef LoadHeroDef(int hero);
void SaveHeroDef(const HeroDef& def, int hero);

}  // namespace quendral
