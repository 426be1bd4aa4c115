/*
 * Drives the parts of a battle tick one at a time and checks when fighters become ready, who
 * chooses next and when queued attacks start. Ready meters, poison, regen and the wearing off of
 * stun and mute all run from tick_ready_meters, while separate pointers pick the next attack, hero
 * and enemy. The second fixture hands a ready enemy to choose_enemy_attack and reads the outcome
 * from its queue entry. Stats such as stun, poison and regen rest at 1000, and a lower value means
 * the effect is at work.
 */
#include "battle/turns.h"

#include <gmock/gmock.h>

#include "battle/arena.h"
#include "battle/enemy_choice.h"
#include "battle/headcount.h"
#include "support/headless.h"

namespace quendral {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr int foe = first_enemy;

class Turns : public testing::Test {
protected:
    void tick(int ticks = 1) {
        for (int n = 0; n < ticks; ++n) tick_ready_meters(battle);
    }
    // Stun and mute follow the clock and not the tick count, so the clock is moved just over 1000
    // ms before one tick looks at it.
    void pass_a_second() {
        headless::advance_clock(1001);
        tick();
    }

    Arena arena{Game{}, 3};
    BattleState& battle = arena.battle;
};

TEST_F(Turns, MetersFillBySpeedUnlessTheFighterIsBusyDeadOrStunned) {
    arena.stat(foe, Stat::Speed) = 300;
    arena.stat(1, Stat::Stun) = 999;
    arena.kill(2);
    // The foe gains its speed each tick: 3 x 300 = 900. The fourth tick would make 1200, but the
    // meter stops at 1000 and the foe is ready. Hero 0 gains 10 a tick and stands still at 30 once
    // it has an attack queued.
    tick(3);
    EXPECT_EQ(battle.queue(foe).meter, 900);
    EXPECT_FALSE(battle.queue(foe).ready);

    battle.queue(0).attack = 0;
    tick();
    EXPECT_EQ(battle.queue(foe).meter, 1000);
    EXPECT_TRUE(battle.queue(foe).ready);
    EXPECT_EQ(battle.queue(0).meter, 30);
    EXPECT_EQ(battle.queue(1).meter, 0);
    EXPECT_EQ(battle.queue(2).meter, 0);
}

TEST_F(Turns, OptionsHoldTimeStillWhileThereIsAnEnemyToFace) {
    struct Case {
        GameOption option;
        MenuMode mode;
        bool enemy_hidden, waits;
    };
    for (const Case& c : {Case{GameOption::WaitInBattleLists, MenuMode::Commands, false, false},
                          {GameOption::WaitInBattleLists, MenuMode::Items, false, true},
                          {GameOption::WaitInBattleMenus, MenuMode::Commands, false, true},
                          {GameOption::WaitInBattleMenus, MenuMode::Spells, true, false},
                          {GameOption::FollowersShown, MenuMode::Spells, false, false}}) {
        arena.restart();
        // Clears the options of the case before, so that one option at a time is on.
        gen[Gen::Options] = 0;
        setgameoption(c.option, true);
        battle.choosing_hero = 0;
        battle.menu_mode = c.mode;
        // A battle whose enemy the heroes cannot see does not wait, even with the menu option on.
        battle.fighters[foe].traits.set(Trait::HiddenFromHeroes, c.enemy_hidden);
        tick();
        EXPECT_EQ(battle.queue(1).meter, c.waits ? 0 : 10) << ordinal(c.option);
    }
}

// The pointer looks at one slot a tick. It passes slot 1 on tick 1, when the delay of 2 is not
// over, and is back on tick 13. Slot 2 has the same delay but is reached on tick 2, just in time.
// Hero 0 does not start in 30 ticks because it is still choosing.
TEST_F(Turns, AttacksStartWhenThePointerFindsTheirDelayOver) {
    battle.choosing_hero = 0;
    battle.queue(0) = {.attack = 0, .delay = 1};
    battle.queue(1) = {.attack = 0, .delay = 2};
    battle.queue(2) = {.attack = 0, .delay = 2};
    battle.queue(foe) = {.attack = 0};
    std::vector<std::pair<int, int>> starts;
    for (int tick = 1; tick <= 30; ++tick) {
        advance_attack_queue(battle);
        if (battle.attack.under_way()) starts.emplace_back(tick, battle.attack.attacker);
        // Ends the attack by hand, as nothing here plays it out, so that the next one can start.
        battle.attack.id = none;
    }
    EXPECT_THAT(starts, ElementsAre(Pair(2, 2), Pair(4, foe), Pair(13, 1)));
}

TEST_F(Turns, TheReadyChooseInTurnUntilTheBattleIsDecided) {
    battle.queue(0).ready = battle.queue(2).ready = battle.queue(foe).ready = true;
    for (int tick = 1; tick <= 8; ++tick) {
        advance_hero_turn(battle);
        advance_enemy_turn(battle);
        // The pointer moves before it looks, so it tries hero 1 first and finds 2 on the second
        // tick, although 0 is ready as well. The enemy pointer likewise goes right round before it
        // returns to foe on tick 8.
        EXPECT_EQ(battle.choosing_hero, tick >= 2 ? 2 : none);
        EXPECT_EQ(battle.ready_enemy, tick == 8 ? foe : none);
    }
    battle.choosing_hero = none;
    arena.kill(foe);
    // Four ticks take the pointer past each hero slot, and still nobody is asked once the last
    // enemy is dead.
    for (int tick = 0; tick < 4; ++tick) advance_hero_turn(battle);
    EXPECT_EQ(battle.choosing_hero, none);
}

TEST_F(Turns, PoisonAndRegenRunOnTheirOwnCounters) {
    // Regen heals by the distance from 1000, here 2, which takes 50 HP to 52.
    arena.stat(0, Stat::Regen) = 998;
    arena.hp(0) = 50;
    battle.queue(0).regen_counter = 1480;
    arena.stat(foe, Stat::Poison) = 900;
    // At 7 a tick the counter reads 1494 after two ticks and 1501 after three, and that third tick
    // is when the poison kills.
    battle.queue(foe).poison_counter = 1480;
    tick(2);
    EXPECT_EQ(arena.hp(0), 52);
    EXPECT_EQ(arena.hp(foe), 10) << "at speed 0 its counter gains 7 a tick";
    tick();
    EXPECT_EQ(arena.hp(0), 52);
    EXPECT_EQ(battle.outcome, Outcome::Victory);
    EXPECT_EQ(count_dying_enemies(battle), 1);
}

TEST_F(Turns, StunAndMuteWearOffByTheClockAndStunEndsAChoice) {
    arena.stat(0, Stat::Stun) = arena.stat(1, Stat::Mute) = 998;
    battle.queue(0) = {.meter = full_meter, .ready = true};
    battle.choosing_hero = 0;
    battle.menu_mode = MenuMode::Spells;
    battle.targeting = Targeting::Choosing;
    // Fifty ticks with the clock standing still wear nothing off and leave the choice open.
    tick(50);
    EXPECT_EQ(battle.choosing_hero, 0);

    pass_a_second();
    EXPECT_EQ(arena.stat(1, Stat::Mute), 999);
    EXPECT_FALSE(battle.queue(0).ready);
    EXPECT_EQ(battle.choosing_hero, none);
    EXPECT_EQ(battle.menu_mode, MenuMode::Commands);
    EXPECT_EQ(battle.targeting, Targeting::Off);

    pass_a_second();
    pass_a_second();
    EXPECT_EQ(arena.stat(1, Stat::Mute), 1000);
    // One tick adds far too little to fill an empty meter, so being ready again shows that the
    // stun left the full meter alone.
    EXPECT_TRUE(battle.queue(0).ready);
}

// Attack 1 is its usual one, 2 is for when it is weak and 3 for when it is alone.
Game game_with_tactician() {
    Game game;
    line_up(game, {0, 1});
    game.attacks[1].delay = 6;
    game.attacks[4].mp_cost = 5;
    game.enemies[1].stats[Stat::HP] = 1;
    // The three lists hold their attack at different places, with the other entries empty, so a
    // choice has to skip empty entries.
    game.enemies[0].attacks[4] = 1;
    game.enemies[0].weak_attacks[0] = 2;
    game.enemies[0].alone_attacks[2] = 3;
    return game;
}

class EnemyChoice : public testing::Test {
protected:
    // Gives the foe a fresh turn on each call, and checks that the choice releases ready_enemy
    // whether or not an attack was found.
    int choose() {
        queue = {.meter = full_meter, .ready = true};
        battle.ready_enemy = foe;
        choose_enemy_attack(battle);
        EXPECT_EQ(battle.ready_enemy, none);
        return queue.attack;
    }

    Arena arena{game_with_tactician()};
    BattleState& battle = arena.battle;
    AttackQueue& queue = battle.queue(foe);
    EnemyDef& enemy = battle.enemy(foe);
};

// Being alone comes before being weak, and both come before the usual list; emptying a list hands
// the choice to the next. With all three empty no attack is queued and the foe stays ready. 2 HP
// is not yet weak, 1 HP is.
TEST_F(EnemyChoice, ListsForBeingWeakOrAloneFallBackWhenEmpty) {
    arena.hp(foe) = 2;
    EXPECT_EQ(choose(), 1);
    EXPECT_EQ(queue.delay, 6);
    EXPECT_THAT(queue.targets, ElementsAre(0));
    EXPECT_EQ(queue.meter, 0);
    arena.hp(foe) = 1;
    EXPECT_EQ(choose(), 2);
    arena.kill(foe + 1);
    EXPECT_EQ(choose(), 3);
    enemy.alone_attacks.fill(none);
    EXPECT_EQ(choose(), 2);
    enemy.weak_attacks.fill(none);
    EXPECT_EQ(choose(), 1);
    enemy.attacks.fill(none);
    EXPECT_EQ(choose(), none);
    EXPECT_TRUE(queue.ready);
}

TEST_F(EnemyChoice, WithoutMPItKeepsTryingOrGivesUpItsTurn) {
    enemy.attacks.fill(4);
    // The foe cannot pay for attack 4, so it draws 100 times and then keeps its turn. With the
    // trait it stops after one draw and loses the turn.
    EXPECT_EQ(count_draws([&] { EXPECT_EQ(choose(), none); }), 100);
    EXPECT_TRUE(queue.ready);
    battle.fighters[foe].traits.set(Trait::SkipsTurnWithoutMP);
    EXPECT_EQ(count_draws([&] { EXPECT_EQ(choose(), none); }), 1);
    EXPECT_FALSE(queue.ready);
}

TEST_F(EnemyChoice, LeftAloneItCallsForHelpEveryTime) {
    enemy.spawns.when_alone = 1;
    enemy.spawns.count = 1;
    for (int round = 0; round < 2; ++round) {
        arena.kill(foe + 1);
        // The attack still comes from the list for being alone, though help arrives during this
        // same choice. The next choice is back on the usual list. The second round works because
        // the helper takes slot foe + 1 again.
        EXPECT_EQ(choose(), 3);
        EXPECT_EQ(choose(), 1);
        EXPECT_EQ(count_living_enemies(battle), 2);
    }
}

}  // namespace
}  // namespace quendral
