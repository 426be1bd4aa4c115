// The stats and traits that heroes, enemies and items have in common.
#pragma once

#include "core/util/enum_array.h"

namespace quendral {

enum class Stat {
    HP,
    MP,
    Attack,
    Aim,
    Defense,
    Dodge,
    Magic,
    MagicDefense,
    Speed,
    Spare,     // no rule of its own, but attacks may name it
    MPSaving,  // percent off MP costs
    ExtraHits,
    // Statuses exist in battle only. One is in force while it stands below its maximum.
    Poison,
    Regen,
    Stun,
    Mute,
};
constexpr int stat_count = 12;
constexpr auto all_stats = enumerators<Stat, stat_count>();
using StatRow = EnumArray<Stat, int, stat_count>;

constexpr int element_count = 8;

enum class Trait {
    // Runs of one bit per element or enemy type.
    WeakTo = 0,
    StrongAgainst = 8,
    Absorbs = 16,
    EnemyType = 24,

    // Heroes use the enemy-type bits for these.
    RenameOnJoining = 24,
    RenameFromStatus,
    HideEmptySpellLists,

    HarmedByCure = 54,
    SkipsTurnWithoutMP,
    Boss,  // keeps those who die without a boss alive
    Inescapable,
    DiesWithoutBoss,
    SlidesAway,  // instead of dissolving
    HiddenFromEnemies,
    HiddenFromHeroes,
    NeedNotBeDefeated,
};
using Traits = Flags<Trait, 5>;

}  // namespace quendral
