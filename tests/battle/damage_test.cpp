/*
 * Checks what a single strike does to its target and its user: the amount, the chance to hit, the
 * number shown and what both remember. Damage sets up one hero and one enemy with fixed stats, and
 * the tests change a few values, strike and compare. Its default blow has no randomness and takes
 * the attack stat of 100 as it is, so expected values can be worked out by hand. Tests that go
 * through a table call reset() for each row, because a strike changes HP, statuses and memory.
 * Where chance matters, the draws are set beforehand with rig_draws().
 */
#include "battle/damage.h"

#include <gmock/gmock.h>

#include "battle/arena.h"
#include "battle/captions.h"

namespace quendral {
namespace {

using testing::FieldsAre;
using Flag = AttackFlag;

constexpr int hero = 0;
constexpr int foe = first_enemy;

class Damage : public testing::Test {
protected:
    Damage() { reset(); }

    // Puts back everything a case may have changed, so it must come before the case's own
    // settings. The attack is assigned through a reference into the battle, which drops flags left
    // from the case before.
    void reset(const AttackDef& def = sure_blow()) {
        arena.restart();
        // HP, MP, attack, aim, defense, dodge, magic, magic defense, speed, spare
        const StatRow user_stats{{300, 20, 100, 40, 0, 0, 60, 0, 9, 77}};
        const StatRow target_stats{{500, 50, 0, 0, 30, 80, 0, 10, 16, 0}};
        for (Stat stat : all_stats) {
            user.stats.current[stat] = user.stats.maximum[stat] = user_stats[stat];
            target.stats.current[stat] = target.stats.maximum[stat] = target_stats[stat];
        }
        // These must follow the loop, which sets each maximum equal to the current value. The gap
        // leaves room to heal: 120 HP for the user and 500 for the target.
        user.stats.maximum[Stat::HP] = 420;
        target.stats.maximum[Stat::HP] = 1000;
        arena.battle.attack.target_count = 1;
        attack = def;
    }
    bool strike() { return strike_target(hero, foe, arena.battle); }
    // A negative result means that the target was healed.
    int loss() {
        const int before = arena.hp(foe);
        strike();
        return before - arena.hp(foe);
    }

    // The references below are bound to this arena's battle, so it has to be declared first.
    Arena arena{Game{}};
    AttackDef& attack = arena.battle.attack.def;
    Fighter& user = arena.battle.fighters[hero];
    Fighter& target = arena.battle.fighters[foe];
};

TEST_F(Damage, StylesWeighAttackAgainstDefense) {
    struct Case {
        DamageStyle style;
        int attack, defense, loss;
    };
    using enum DamageStyle;
    // Normal is attack less half the defense: 100 - 15 = 85, and with 31 it is 84.5, which gives
    // 84. Blunt is 0.8 of the attack less a tenth of the defense, Sharp is 1.3 of it less the
    // whole defense, and Pure ignores defense. Where defense outweighs attack, 1 is still dealt. A
    // style number that isn't known works as Normal.
    for (const Case& c : std::vector<Case>{
             {Normal, 100, 30, 85},
             {Normal, 100, 31, 84},  // ties go to the even number
             {Normal, 100, 29, 86},
             {Normal, 10, 90, 1},
             {Blunt, 10, 0, 8},
             {Blunt, 100, 15, 79},  // single precision puts it just above 78.5
             {Sharp, 100, 30, 100},
             {Sharp, 15, 0, 19},  // and this one just below 19.5
             {Pure, 100, 30, 100},
             {NoDamage, 100, 30, 0},
             {DamageStyle{9}, 100, 30, 85},
         }) {
        reset();
        attack.damage_style = c.style;
        arena.stat(hero, Stat::Attack) = c.attack;
        arena.stat(foe, Stat::Defense) = c.defense;
        EXPECT_EQ(loss(), c.loss) << ordinal(c.style) << ' ' << c.attack << ' ' << c.defense;
    }
}

TEST_F(Damage, BaseAndDefenseStats) {
    struct Case {
        BaseStat base;
        int defense_stat, loss;
    };
    using enum BaseStat;
    // Each base loses half of a defense stat. For most it is 30, so HP gives 300 - 15 = 285 and
    // LostHP 120 - 15 = 105. Magic goes by the magic defense of 10 and gives 55, but the same stat
    // picked by its number goes by plain defense and gives 45. A defense stat of none, or one past
    // the end, falls back to the default.
    for (const Case& c : std::vector<Case>{{Magic, none, 55},
                                           {HP, none, 285},
                                           {LostHP, none, 105},
                                           {Hundred, none, 85},
                                           {nth(FirstStat, ordinal(Stat::Spare)), none, 62},
                                           {nth(FirstStat, ordinal(Stat::Magic)), none, 45},
                                           {LastDealt, none, 25},
                                           {LastTaken, none, 35},
                                           {LastTakenByTarget, none, 55},
                                           {BaseStat{21}, none, 85},
                                           {Magic, ordinal(Stat::Speed), 52},
                                           {Attack, ordinal(Stat::Mute), 1},
                                           {Attack, fight_stat_count, 85}}) {
        reset();
        attack.damage_style = DamageStyle::Normal;
        attack.base = c.base;
        attack.defense_stat = c.defense_stat;
        user.memory = {.last_taken = 50, .last_dealt = 40};
        target.memory.last_taken = 70;
        EXPECT_EQ(loss(), c.loss) << ordinal(c.base) << ' ' << c.defense_stat;
    }
}

TEST_F(Damage, ElementsTypesAndCures) {
    struct Case {
        decltype(AttackDef::flags) flags;
        Traits traits;
        int loss;
        std::string number;
    };
    using enum Trait;
    const Flag last_element = nth(Flag::Element, 7);
    // Several effects combine on one blow of 100. Weakness doubles it and absorbing turns its
    // sign, so both together heal 200. Cure, HarmedByCure and Absorbs turn the sign three times
    // and end in healing. RestoreStatFirst fills HP to 1000 before the blow, which leaves 900, a
    // loss of -400 from 500.
    for (const Case& c : std::vector<Case>{
             {{Flag::Element}, {WeakTo}, 200, "200"},
             {{Flag::Element}, {nth(WeakTo, 1)}, 100, "100"},
             {{last_element}, {nth(StrongAgainst, 7)}, 12, "12"},
             {{Flag::Element, last_element}, {WeakTo, nth(Absorbs, 7)}, -200, "+200"},
             {{Flag::Element, Flag::BonusAgainstType}, {StrongAgainst, EnemyType}, 22, "22"},
             {{Flag::FailsAgainstStrong}, {StrongAgainst}, 0, "fail"},
             {{nth(Flag::FailsAgainstType, 7)}, {nth(EnemyType, 7)}, 0, "fail"},
             {{Flag::Cure}, {}, -100, "+100"},
             {{Flag::Cure}, {HarmedByCure}, 100, "100"},
             {{Flag::Cure, Flag::Element}, {HarmedByCure, Absorbs}, -100, "+100"},
             {{Flag::ShowOnly, Flag::Drain}, {}, 0, "100"},
             {{Flag::RestoreStatFirst}, {}, -400, "100"},
             {{Flag::HitsMPInstead}, {}, 0, "100"},
             {{Flag::ShowName}, {}, 100, "100 Blow"},
             {{Flag::ShowName, Flag::HideNumber}, {}, 100, "Blow"},
         }) {
        reset();
        attack.flags |= c.flags;
        target.traits = c.traits;
        EXPECT_EQ(loss(), c.loss) << c.number;
        EXPECT_EQ(target.number.text, c.number);
        EXPECT_EQ(user.last_strike_hit, c.number != "fail");
        // The user must stay untouched, above all in the row with ShowOnly and Drain: damage that
        // is merely shown must not feed anyone.
        EXPECT_EQ(arena.hp(hero), 300);
    }
}

TEST_F(Damage, HeroesHaveNoEnemyType) {
    reset(sure_blow({Flag::BonusAgainstType, Flag::FailsAgainstType}));
    // A hero's trait must not be read as an enemy type. The blow neither fails nor gets its bonus,
    // so 300 - 100 = 200 is left.
    user.traits = {Trait::RenameOnJoining};
    EXPECT_TRUE(strike_target(hero, hero, arena.battle));
    EXPECT_EQ(arena.hp(hero), 200);
}

TEST_F(Damage, PercentagesAndExtraDamage) {
    struct Case {
        DamageStyle style;
        int percent;
        decltype(AttackDef::flags) flags;
        int hp;
    };
    using enum DamageStyle;
    // The percentage is added to 100, so 50 turns a blow of 100 into 150. In the two percent
    // styles -25 means that 75 percent of the stat remains: 750 of the maximum, or 375 of the
    // current 500. With PercentIsAmount, the share is taken off instead, or added by a cure: -75
    // makes a quarter, and 500 + 125 = 625.
    for (const Case& c : std::vector<Case>{
             {Pure, 50, {}, 350},
             {Pure, -100, {}, 499},
             {Pure, -100, {Flag::MayDoNothing}, 500},
             {Pure, 900, {}, 0},
             {Pure, 0, {Flag::DivideAmongTargets}, 467},
             {Pure, 900, {Flag::Cure}, 1000},
             {Pure, 900, {Flag::Cure, Flag::MayExceedMaximum}, 1500},
             {Pure, 32767, {Flag::Cure, Flag::MayExceedMaximum}, 32767},
             {PercentOfMaximum, -25, {}, 750},
             {PercentOfCurrent, -25, {Flag::Cure}, 375},
             {PercentOfMaximum, -75, {Flag::PercentIsAmount, Flag::Element}, 250},
             {PercentOfCurrent, -75, {Flag::PercentIsAmount, Flag::Cure}, 625},
         }) {
        reset();
        attack.damage_style = c.style;
        attack.extra_percent = c.percent;
        attack.flags |= c.flags;
        arena.battle.attack.target_count = 3;
        // This touches the one row with an element flag, which still loses 250: percentages of a
        // stat ignore absorbing.
        target.traits = {Trait::Absorbs};
        strike();
        EXPECT_EQ(arena.hp(foe), c.hp);
    }
}

TEST_F(Damage, TheCapLimitsHarmAndHealing) {
    gen[Gen::DamageCap] = 30;
    EXPECT_EQ(loss(), 30);
    attack.flags.set(Flag::Cure);
    EXPECT_EQ(loss(), -30);
    EXPECT_EQ(target.number.text, "+30");

    arena.hp(foe) = 1200;
    EXPECT_EQ(loss(), 0) << "a stat above its maximum stays there";

    // The cap holds the loss to 30, though the number shown is still 50. Healing by a tick of -200
    // isn't held to 30, and stops at the maximum of 420.
    status_tick_damage(50, hero, arena.battle);
    EXPECT_EQ(arena.hp(hero), 270);
    EXPECT_EQ(user.number.text, "50");
    status_tick_damage(-200, hero, arena.battle);
    EXPECT_EQ(arena.hp(hero), 420);
    EXPECT_EQ(user.number.text, "+200");
}

TEST_F(Damage, DrainFeedsTheUserUpToItsMaximum) {
    reset(sure_blow({Flag::Drain}));
    strike();
    EXPECT_EQ(arena.hp(hero), 400);
    EXPECT_THAT(user.number, FieldsAre("+100", Point{256, 102}, 7, 12));
    EXPECT_THAT(target.number, FieldsAre("100", Point{77, 97}, 7, 15));
    // A second drain of 100 would make 500, but the user's maximum stops it at 420.
    strike();
    EXPECT_EQ(arena.hp(hero), 420);
}

TEST_F(Damage, TheTargetStatIsClampedOrRedirected) {
    reset(sure_blow({Flag::HitsMPInstead}));
    // Numbers out of range go to the nearest end. -5 becomes HP, which the flag then turns into
    // MP: 50 - 100 stops at 0. 500 becomes the last stat, Mute, which the flag leaves alone.
    attack.target_stat = Stat{-5};
    strike();
    EXPECT_EQ(arena.stat(foe, Stat::MP), 0);
    attack.target_stat = Stat{500};
    strike();
    EXPECT_EQ(arena.stat(foe, Stat::Mute), 900);
}

TEST_F(Damage, StatusesMakeStrikesFailAndAreCured) {
    for (int i = 0; i < std::ssize(statuses); ++i) {
        // Pairs the flags with the statuses by position, so the three lists must keep the same
        // order.
        reset(sure_blow({nth(Flag::FailsIfPoisoned, i), nth(Flag::CuresPoison, i)}));
        for (Stat status : statuses) arena.stat(foe, status) = 990;
        EXPECT_FALSE(strike());

        // The foe still has the status that made the last strike fail, but a strike without damage
        // isn't stopped by it. It cures that one status and no other, after which the damaging
        // strike gets through.
        attack.damage_style = DamageStyle::NoDamage;
        EXPECT_TRUE(strike());
        for (Stat status : statuses) EXPECT_EQ(target.stats.suffers(status), status != statuses[i]);

        attack.damage_style = DamageStyle::Pure;
        EXPECT_TRUE(strike());
    }
}

// An aim of 40 rolls 10..69, six to a tenth. A dodge of 80 rolls 5..34, 10..69 or 20..139 by the
// aim type. Magic of 60 rolls 15..104, and a magic defense of 40, weighed as 50, rolls 12..87.
TEST_F(Damage, HitRolls) {
    struct Case {
        AimType aim;
        std::initializer_list<int> draws;
        bool hits;
    };
    using enum AimType;
    // The first draw is the user's and the second the target's, each picking a tenth of its range.
    // With {1, 2} an aim of 16..21 beats a dodge of 11..13, and with {1, 6} it loses to 23..25.
    // The percent types still make both draws, ignore them and decide by a third: for 40 percent a
    // 3 hits and a 4 misses. It is an array so that the message below can work out the case's
    // index.
    const Case cases[]{{Normal, {1, 2}, true},
                       {Normal, {1, 6}, false},
                       {AimType{40}, {1, 2}, true},
                       {Poor, {1, 2}, false},
                       {Poor, {5, 4}, true},
                       {Bad, {5, 4}, false},
                       {Bad, {9, 2}, true},
                       {NeverMisses, {0, 9}, true},
                       {Magic, {5, 5}, true},
                       {Magic, {5, 8}, false},
                       {Percent, {0, 9, 3}, true},
                       {Percent, {9, 0, 4}, false},
                       {MagicPercent, {0, 9, 5}, true},
                       {MagicPercent, {9, 0, 6}, false},
                       {PercentAgainstDodge, {9, 0, 1}, false},        // 8 percent
                       {MagicPercentAgainstDefense, {0, 9, 2}, true},  // 36 percent
                       {MagicPercentAgainstDefense, {9, 0, 4}, false}};
    for (const Case& c : cases) {
        reset();
        attack.aim = c.aim;
        arena.stat(foe, Stat::MagicDefense) = 40;
        rig_draws(c.draws);
        EXPECT_EQ(strike(), c.hits) << "case " << &c - cases;
        EXPECT_EQ(target.number.text, c.hits ? "100" : "miss");
    }
}

TEST_F(Damage, DrawsComeInOrder) {
    // The two draws for hitting are made even by a blow that can't miss. Skipping them would shift
    // all later draws of a battle.
    EXPECT_EQ(count_draws([&] { strike(); }), 2);

    reset();
    attack.flags.clear(Flag::NoRandomness);
    // After the pair for hitting, the third draw spreads the damage by up to 20 percent either
    // way. 0 is the lowest tenth, so 100 becomes 80 to 83.
    rig_draws({5, 5, 0});
    EXPECT_THAT(loss(), testing::AllOf(testing::Ge(80), testing::Le(83)));

    // A base of 99..199, and then at least 16 percent on top.
    attack.base = BaseStat::Random;
    rig_draws({9, 9, 1, 9});
    EXPECT_THAT(loss(), testing::AllOf(testing::Ge(114), testing::Le(238)));

    // A strike without damage draws nothing at all, not even for hitting.
    attack.damage_style = DamageStyle::NoDamage;
    EXPECT_EQ(count_draws([&] { strike(); }), 0);
}

TEST_F(Damage, FightersRememberWhoHurtThem) {
    // A cure notes its target but isn't an attack: it leaves no damage to remember and no attacker
    // on the target's side.
    reset(sure_blow({Flag::Cure, Flag::StoreTarget}));
    strike();
    EXPECT_THAT(user.memory, FieldsAre(none, 0, 1 << foe, 1 << foe, 0, 0));
    EXPECT_EQ(target.memory.last_attacker, none);

    // There is no reset here, so the target stored by the first strike is still in memory. The
    // blow has both flags, and forgetting wins. With 60 HP left, both sides remember the 60 that
    // was really lost and not the 100 of the blow.
    attack = sure_blow({Flag::StoreTarget, Flag::ForgetStoredTargets});
    arena.hp(foe) = 60;
    strike();
    EXPECT_THAT(user.memory, FieldsAre(none, 0, 1 << foe, 0, 0, 60));
    EXPECT_THAT(target.memory, FieldsAre(hero, 1 << hero, 0, 0, 60, 0));
}

}  // namespace
}  // namespace quendral
