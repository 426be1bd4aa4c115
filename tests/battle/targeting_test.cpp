/*
 * Checks target selection in a small fixed battle by two routes. The direct route asks for an
 * attack's valid or retargeted slots. The cursor route saves the attack as number 0, puts hero 0
 * into targeting and feeds key presses to target_cursor_tick. Retargeting and confirming both
 * leave their result in the target list of the user's queue entry, which the tests then read.
 * Memory, queues and deaths carry over within a test, so the order of its steps matters.
 */
#include "battle/targeting.h"

#include <set>

#include <gmock/gmock.h>

#include "battle/arena.h"
#include "battle/target_cursor.h"

namespace quendral {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Slots = std::vector<int>;

// Heroes 0 and 1 stand and 2 lies dead. Of the enemies 4..8, heroes cannot see 7, nor enemies 8.
class Targets : public testing::Test {
protected:
    // Static because it supplies the argument that builds arena, at a time when no member of the
    // fixture exists yet.
    static Game game() {
        Game game;
        game.enemies[1].traits = {Trait::HiddenFromHeroes};
        game.enemies[2].traits = {Trait::HiddenFromEnemies};
        // Each entry is an enemy number and its place, and entry 0 becomes slot 4. Entry 3 uses
        // enemy 1, so slot 7 is the one heroes cannot see. Entry 4 uses enemy 2, which makes slot
        // 8 the one enemies cannot see.
        game.formations[0].slots = {
            {{0, 60, 80}, {0, 20, 40}, {0, 100, 120}, {1, 0, 0}, {2, 140, 80}}};
        return game;
    }
    Targets() { arena.kill(2); }

    Slots valid(int user, const AttackDef& attack) {
        return target_all(valid_targets(user, attack, battle));
    }
    // Returns whatever retarget wrote into the user's queue entry, so a call also replaces the
    // targets left by an earlier one.
    Slots chosen(int user, const AttackDef& attack) {
        retarget(user, attack, battle);
        return battle.queue(user).targets;
    }
    // Refills the queue entry on each call because confirming a target empties the meter and
    // clears ready. The single tick moves targeting on from Starting, so the cursor is already
    // placed, or the choice already over, when this returns.
    void aim(const AttackDef& attack) {
        SaveAttackDef(attack, 0);
        battle.choosing_hero = 0;
        battle.queue(0) = {.attack = 0, .delay = 1, .meter = full_meter, .ready = true};
        battle.targeting = Targeting::Starting;
        target_cursor_tick(battle);
    }
    int press(Control which) {
        arena.press(which, target_cursor_tick);
        return battle.aim.cursor;
    }
    Slots confirm() {
        press(Control::Use);
        return battle.queue(0).targets;
    }

    Arena arena{game(), 3};
    // Refers into arena, so it has to be declared after it.
    BattleState& battle = arena.battle;
};

TEST_F(Targets, Classes) {
    // Bit n of a mask stands for slot n. hit_by holds 4, 5 and 7, but 7 is hidden from heroes, so
    // Attackers gives 4 and 5. targeted holds 2 and 6, and since 2 is dead PastTargets gives just
    // 6.
    battle.fighters[0].memory = {
        .last_attacker = 5, .hit_by = 0b1011'0000, .targeted = 0b100'0100, .stored = 0b10};
    // The last attacker, 2, is dead, so LastAttacker finds nobody here. hit_by holds 1 and 2, of
    // which 1 remains.
    battle.fighters[4].memory = {.last_attacker = 2, .hit_by = 0b110, .targeted = 0b1};
    struct Case {
        TargetClass target_class;
        Slots of_hero, of_enemy;
    };
    using enum TargetClass;
    for (const Case& c : std::vector<Case>{{Foes, {4, 5, 6, 8}, {0, 1}},
                                           {Allies, {0, 1}, {4, 5, 6, 7}},
                                           {Self, {0}, {4}},
                                           {Everyone, {0, 1, 4, 5, 6, 8}, {0, 1, 4, 5, 6, 7}},
                                           {AlliesDeadOrAlive, {0, 1, 2}, {4, 5, 6, 7}},
                                           {OtherAllies, {1}, {5, 6, 7}},
                                           {LastAttacker, {5}, {}},
                                           {Attackers, {4, 5}, {1}},
                                           {PastTargets, {6}, {0}},
                                           {StoredTargets, {1}, {}},
                                           {DeadAllies, {2}, {}},
                                           {TargetClass{11}, {}, {}}}) {
        EXPECT_EQ(valid(0, {.target_class = c.target_class}), c.of_hero) << ordinal(c.target_class);
        EXPECT_EQ(valid(4, {.target_class = c.target_class}), c.of_enemy)
            << ordinal(c.target_class);
    }
}

// The two flags spare slots 0 and 5. Sparing wins even over Self, which leaves hero 0 with no
// target, while enemy 8 can still target itself although enemies cannot see it.
TEST_F(Targets, SparedSlotsApplyEvenToTheUserButHidingDoesNot) {
    AttackDef attack{.target_class = TargetClass::Everyone,
                     .flags = {AttackFlag::SparesHeroSlot, nth(AttackFlag::SparesEnemySlot, 1)}};
    EXPECT_THAT(valid(0, attack), ElementsAre(1, 4, 6, 8));
    attack.target_class = TargetClass::Self;
    EXPECT_THAT(valid(0, attack), IsEmpty());
    EXPECT_THAT(valid(8, attack), ElementsAre(8));
}

TEST_F(Targets, Preferences) {
    // As shares of the maximum these are 50%, 100%, 10% and 80%. Slots 5 and 8 tie at 20 HP, and
    // the lower slot wins. The sort stat none compares HP.
    for (const auto& [slot, hp, maximum] :
         {std::array{4, 30, 60}, {5, 20, 20}, {6, 90, 900}, {8, 20, 25}}) {
        arena.hp(slot) = hp;
        battle.stats(slot).maximum[Stat::HP] = maximum;
        // A maximum of 0 has no percentage, yet LowestPercent on MP must still settle on a slot,
        // and it settles on 8.
        battle.stats(slot).maximum[Stat::MP] = slot == 8 ? 0 : 10;
    }
    arena.stat(6, Stat::Speed) = -1;
    struct Case {
        TargetPreference preference;
        int sort_stat, best;
    };
    using enum TargetPreference;
    for (const Case& c : std::vector<Case>{{BySide, none, 4},
                                           {Closest, none, 8},
                                           {Farthest, none, 5},
                                           {LowestStat, none, 5},
                                           {HighestStat, none, 6},
                                           {LowestPercent, none, 6},
                                           {HighestPercent, none, 5},
                                           {LowestStat, ordinal(Stat::Speed), 6},
                                           {LowestPercent, ordinal(Stat::MP), 8},
                                           {HighestStat, fight_stat_count, 4},
                                           {TargetPreference{9}, none, 4}}) {
        EXPECT_THAT(chosen(0, {.preference = c.preference, .sort_stat = c.sort_stat}),
                    ElementsAre(c.best))
            << ordinal(c.preference);
    }
    // Slot 0 is the lowest valid slot for both users, but hero 0 gets 4: First looks on the other
    // side before the user's own.
    const AttackDef anyone{.target_class = TargetClass::Everyone, .preference = First};
    EXPECT_THAT(chosen(0, anyone), ElementsAre(4));
    EXPECT_THAT(chosen(4, anyone), ElementsAre(0));
}

// The gaps are 179 across and 8 down: 32041 + 64 = 32105, whose root is cut to 179. Swapping the
// two slots changes nothing.
TEST_F(Targets, DistanceRunsBetweenTheFeet) {
    // From (256, 122) to (77, 114).
    EXPECT_EQ(slot_distance_squared(0, 4, battle), 32105);
    EXPECT_EQ(slot_distance(4, 0, battle), 179);
}

TEST_F(Targets, Settings) {
    const auto with = [&](TargetSetting setting) { return chosen(0, {.target_setting = setting}); };
    EXPECT_THAT(with(TargetSetting::All), ElementsAre(4, 5, 6, 8));
    EXPECT_THAT(with(TargetSetting::First), ElementsAre(4));
    EXPECT_THAT(with(TargetSetting::Roulette), ElementsAre(4));
    EXPECT_THAT(with(TargetSetting{5}), IsEmpty());
    // Either lets a draw decide between all targets and one: 2 takes all, 4 takes one.
    rig_draws({2});
    EXPECT_THAT(with(TargetSetting::Either), ElementsAre(4, 5, 6, 8));
    rig_draws({4});
    EXPECT_THAT(with(TargetSetting::Either), ElementsAre(4));
}

TEST_F(Targets, EnemiesDrawUntilAValidSlotComesUp) {
    std::set<Slots> seen;
    // With the default preference an enemy picks by chance, so forty tries make it all but certain
    // that both living heroes turn up.
    for (int n = 0; n < 40; ++n) seen.insert(chosen(4, {}));
    EXPECT_THAT(seen, ElementsAre(Slots{0}, Slots{1}));
    // No enemy is dead, so no draw can succeed. The limit of 1000 draws is what ends the search.
    EXPECT_EQ(count_draws([&] { chosen(4, {.target_class = TargetClass::DeadAllies}); }), 1000);
}

TEST_F(Targets, TheCursorGoesToTheNearestInEachDirection) {
    aim({});
    EXPECT_EQ(battle.aim.cursor, 4);
    // Slot 6 lies 40 right and 40 down of slot 4, which is nearer than slot 8 at 80 straight to
    // the right.
    EXPECT_EQ(press(Control::Right), 6);
    EXPECT_EQ(press(Control::Right), 8);
    EXPECT_EQ(press(Control::Right), 8);
    EXPECT_EQ(press(Control::Down), 6);
    EXPECT_EQ(press(Control::Up), 4) << "level with 8, but the lower slot";
    EXPECT_EQ(press(Control::Left), 5);
    EXPECT_EQ(press(Control::Left), 5);
    EXPECT_THAT(confirm(), ElementsAre(5));
    EXPECT_EQ(battle.choosing_hero, none);
    EXPECT_EQ(battle.queue(0).meter, 0);
    EXPECT_FALSE(battle.queue(0).ready);
}

TEST_F(Targets, GoingPastTheEdgeSelectsAllAndComesBack) {
    // The cursor starts on 4. One Left reaches 5, a second goes past the edge and takes all, and a
    // third returns to 5. The Up that follows changes neither result, so the top edge does not
    // select all.
    for (const auto& [lefts, targets] : {std::pair{2, Slots{4, 5, 6, 8}}, {3, Slots{5}}}) {
        aim({.target_setting = TargetSetting::Either});
        arena.press(Control::Left, target_cursor_tick, lefts);
        press(Control::Up);
        EXPECT_EQ(confirm(), targets);
    }
}

TEST_F(Targets, SettingsThatLeaveNoChoice) {
    aim({.target_setting = TargetSetting::All});
    EXPECT_THAT(confirm(), ElementsAre(4, 5, 6, 8));

    // Closest would give 8, as in the automatic case below, but First overrides the preference and
    // holds the cursor still.
    aim({.target_setting = TargetSetting::First, .preference = TargetPreference::Closest});
    EXPECT_EQ(press(Control::Right), 4);

    // Left from 5 would normally stay on 5. Here the cursor jumps to 8 and the attack lands on 4,
    // so the draws decide and not the keys.
    rig_draws({0, 9, 0});
    aim({.target_setting = TargetSetting::Roulette});
    EXPECT_EQ(battle.aim.cursor, 5);
    EXPECT_EQ(press(Control::Left), 8);
    EXPECT_THAT(confirm(), ElementsAre(4));

    aim({.preference = TargetPreference::Closest, .flags = {AttackFlag::AutomaticTargets}});
    EXPECT_EQ(battle.choosing_hero, none);
    EXPECT_THAT(battle.queue(0).targets, ElementsAre(8));
}

TEST_F(Targets, CancellingOrHavingNoTargetKeepsTheTurn) {
    aim({});
    press(Control::Cancel);
    EXPECT_EQ(battle.queue(0).attack, none);
    EXPECT_EQ(battle.targeting, Targeting::Off);

    // Hero 0 has no last attacker, so targeting closes on its first tick, but the hero goes on
    // choosing with the turn unspent.
    aim({.target_class = TargetClass::LastAttacker});
    EXPECT_EQ(battle.targeting, Targeting::Off);
    EXPECT_EQ(battle.choosing_hero, 0);
    EXPECT_TRUE(battle.queue(0).ready);
}

TEST_F(Targets, TheCursorMovesOnFromTheDead) {
    aim({});
    press(Control::Right);
    arena.kill(6);
    EXPECT_EQ(battle.aim.cursor, 8);
    // Slots 4 and 5 still stand, but the cursor does not wrap back to them when the last slot
    // dies. Targeting closes instead.
    arena.kill(8);
    EXPECT_EQ(battle.targeting, Targeting::Off);
}

TEST_F(Targets, ARevivalKeepsItsDeadTargetWhileOtherAttacksFindNewOnes) {
    aim({.target_class = TargetClass::AlliesDeadOrAlive});
    arena.press(Control::Down, target_cursor_tick, 2);
    // The cursor rests on dead hero 2 at this point, and another fighter's death must not push it
    // off.
    arena.kill(8);
    EXPECT_THAT(confirm(), ElementsAre(2));

    // Attack 0 becomes a plain attack on foes for the two entries below. Hero 0 still keeps target
    // 2.
    SaveAttackDef({}, 0);
    battle.queue(1) = {.attack = 0, .targets = {4}};
    // One of these two targets outlives slot 4, so the dead one is dropped and no new one is
    // sought. Hero 1 loses its sole target and gets 5.
    battle.queue(5) = {.attack = 0, .targets = {4, 6}};
    arena.kill(4);
    EXPECT_THAT(battle.queue(0).targets, ElementsAre(2));
    EXPECT_THAT(battle.queue(1).targets, ElementsAre(5));
    EXPECT_THAT(battle.queue(5).targets, ElementsAre(6));
}

TEST_F(Targets, AHeroWhoDiesWhileAimingLeavesNoAimBehind) {
    aim({});
    arena.kill(0);
    EXPECT_EQ(battle.choosing_hero, none);
    EXPECT_EQ(battle.targeting, Targeting::Off);
}

}  // namespace
}  // namespace quendral
