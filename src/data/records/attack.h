// An attack as the game defines it: a blow, a spell or the effect of an item. Games can store
// numbers that the enums here do not name, and the rules say what those do.
#pragma once

#include <array>
#include <string>

#include "core/io/words.h"
#include "core/util/numbers.h"
#include "data/records/stats.h"

namespace quendral {

enum class FrameCycle { Forward, Backward, Oscillate, Random };
enum class TargetClass {
    Foes,
    Allies,
    Self,
    Everyone,
    AlliesDeadOrAlive,
    OtherAllies,
    LastAttacker,
    Attackers,
    PastTargets,
    StoredTargets,
    DeadAllies
};
enum class TargetSetting { One, All, Either, Roulette, First };
enum class TargetPreference {
    BySide,
    First,
    Closest,
    Farthest,
    Random,
    LowestStat,
    HighestStat,
    LowestPercent,
    HighestPercent
};
enum class DamageStyle { Normal, Blunt, Sharp, Pure, NoDamage, PercentOfMaximum, PercentOfCurrent };
enum class AimType {
    Normal,
    Poor,
    Bad,
    NeverMisses,
    Magic,
    PercentAgainstDodge,
    Percent,
    MagicPercentAgainstDefense,
    MagicPercent
};

enum class BaseStat {
    Attack,
    Magic,
    HP,
    LostHP,
    Random,
    Hundred,
    FirstStat,  // one value per stat
    LastDealt = 18,
    LastTaken,
    LastTakenByTarget,
};

enum class UserAnimation { Strike, Cast, DashIn, Spin, Jump, Land, Still, StandingCast, Teleport };
enum class AttackPattern {
    OnTarget,
    Projectile,
    ReverseProjectile,
    Drop,
    Ring,
    Wave,
    Scatter,
    Sequential,
    Meteor,
    DriveBy,
    Invisible
};

enum class AttackFlag {
    Cure,
    DivideAmongTargets,
    Drain,
    NeverMirrored,
    Steal,
    // Runs of one bit per element, enemy type, formation slot or hero slot.
    Element = 5,
    BonusAgainstType = 13,
    FailsAgainstStrong = 21,
    FailsAgainstType = 29,
    SparesEnemySlot = 37,
    SparesHeroSlot = 45,
    NoExtraHits = 49,
    EraseRewards,
    ShowOnly,
    StoreTarget,
    ForgetStoredTargets,
    AutomaticTargets,
    ShowName,
    HideNumber,
    RestoreStatFirst,
    MayExceedMaximum,
    UsableOutsideBattle,
    HitsMPInstead,
    NoRandomness,
    MayDoNothing,
    RunAway,

    // From here on they are stored with the attack's extension.
    Mutable = 64,
    FailsIfPoisoned,
    FailsIfRegenerating,
    FailsIfStunned,
    FailsIfMuted,
    PercentIsAmount,
    CheckCostsAsCommand,
    ChainOnlyOnHit,
    CuresPoison,
    CuresRegen,
    CuresStun,
    CuresMute,
    CancelsTargetAttack,
    CannotBeCancelled,
    NoSpawnOnHit,
};

enum class TagEvent { Never, Used, Hit, Missed, Killed };

struct AttackTagRule {
    int set = 0;  // below 0: clears the tag
    TagEvent when = TagEvent::Never;
    int check = 0;  // 0: always
};

struct ItemCount {
    int item = none;
    int count = 0;
};

struct AttackDef {
    int picture = 0;
    int palette = 0;
    FrameCycle frame_cycle = FrameCycle::Forward;
    TargetClass target_class = TargetClass::Foes;
    TargetSetting target_setting = TargetSetting::One;
    DamageStyle damage_style = DamageStyle::Normal;
    AimType aim = AimType::Normal;
    BaseStat base = BaseStat::Attack;
    int mp_cost = 0;
    int hp_cost = 0;
    int money_cost = 0;
    int extra_percent = 0;
    int chain = none;
    int chain_chance = 0;
    UserAnimation user_animation = UserAnimation::Strike;
    AttackPattern pattern = AttackPattern::OnTarget;
    int delay = 0;
    int hits = 0;
    Stat target_stat = Stat::HP;
    TargetPreference preference = TargetPreference::BySide;
    Flags<AttackFlag, 12> flags;
    std::string name;
    int caption_ticks = 0;  // 0: until the attack ends; below 0: not shown
    std::string caption;
    int caption_delay = 0;
    int defense_stat = none;  // none: the base stat's usual one
    std::array<AttackTagRule, 2> tag_rules;
    std::string description;
    std::array<ItemCount, 3> item_costs;
    int sound = 0;         // sound + 1
    int sort_stat = none;  // for target preferences; none: the target stat

    bool has(AttackFlag flag) const { return flags.has(flag); }
};

// The first words are a record of ".dt6", the rest its extension in "attack.bin".
constexpr int attack_base_words = 40;
constexpr int attack_words = 101;
void decode(ConstWords words, AttackDef& attack);
void encode(const AttackDef& attack, Words words);

AttackDef LoadAttackDef(int attack);
void SaveAttackDef(const AttackDef& def, int attack);

}  // namespace quendral
