// An enemy as the game defines it.
#pragma once

#include <array>
#include <string>

#include "core/io/words.h"
#include "core/util/numbers.h"
#include "core/video/sprite_type.h"
#include "data/records/stats.h"

namespace quendral {

// An item won by chance, or failing that a rare one. Chances are in percent.
struct Loot {
    int item = 0;
    int chance = 0;
    int rare_item = 0;
    int rare_chance = 0;
};

enum class EnemySize { Small, Medium, Large };

// The enemies that one brings into the battle, `count` at a time.
struct SpawnRules {
    int on_death = none;
    int on_plain_death = none;  // by an attack without element
    int when_alone = none;
    int on_plain_hit = none;
    std::array<int, element_count> on_element_hit = filled<element_count>(none);
    int count = 0;
};

using EnemyAttacks = std::array<int, 5>;

struct EnemyDef {
    std::string name;
    int steals = 0;  // below 0: nothing to steal; 0: once; above 0: any number of times
    Loot stolen;
    int dissolve_style = none;  // none: the game's default
    int dissolve_ticks = 0;     // 0: by its width
    int death_sound = 0;        // sound + 1; 0: the game's default; below 0: silent
    int picture = 0;
    int palette = 0;
    EnemySize size = EnemySize::Small;
    int gold = 0;
    int experience = 0;
    Loot dropped;
    StatRow stats;
    Traits traits;
    SpawnRules spawns;
    EnemyAttacks attacks = filled<5>(none);
    EnemyAttacks weak_attacks = filled<5>(none);
    EnemyAttacks alone_attacks = filled<5>(none);
};

constexpr int enemy_words = 160;
void decode(ConstWords words, EnemyDef& enemy);
void encode(const EnemyDef& enemy, Words words);

// A size that is none of the three is logged and counts as small.
SpriteType enemyspritetype(EnemySize size);

// Battles and scripts use a working copy of the enemies, which scripts may change.
enum class EnemySource { Game, WorkingCopy };
std::string enemyfile(EnemySource source);
EnemyDef LoadEnemyDef(int enemy, EnemySource source);
void SaveEnemyDef(const EnemyDef& def, int enemy, EnemySource source);

}  // namespace quendral
