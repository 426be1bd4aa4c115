// What an attack does besides its damage: costs, tags, chains, stealing, deaths and spawns.
#include "battle/strike.h"

#include <cstdint>

#include <gmock/gmock.h>

#include "battle/arena.h"
#include "battle/captions.h"
#include "battle/costs.h"
#include "battle/death.h"
#include "battle/headcount.h"
#include "data/state/tags.h"

namespace quendral {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using Flag = AttackFlag;

constexpr int hero = 0;
constexpr int foe = first_enemy;
constexpr int potion = 1;
constexpr int gem = 2;

// The hero's blow takes 10 of an enemy's 25 HP.
Game duel() {
    // Both enemies are record 0; record 1 is there for the tests that spawn something else. Attack
    // 0 is the one that use overwrites, and attack 1 is the target of chains.
    Game game;
    line_up(game, {0, 0});
    game.attacks[0] = game.attacks[1] = sure_blow();
    game.enemies[0].stats = {{25, 0, 30}};
    game.enemies[1].name = "Other";
    game.items[potion] = {.name = "Potion", .battle_attack = 0};
    game.items[gem].name = "Gem";
    return game;
}

std::vector<int> formation(const BattleState& battle) {
    std::vector<int> enemies;
    // Trailing empty slots are cut off below, but a none in the middle stays, because the tests
    // care which place is free.
    for (int slot : enemy_slots) enemies.push_back(battle.place(slot).enemy);
    while (!enemies.empty() && enemies.back() == none) enemies.pop_back();
    return enemies;
}

class Strikes : public testing::Test {
protected:
    // Stores the attack as record 0 and strikes with it at once, so record 0 is whatever was used
    // last. Record 1 is left alone.
    void use(const AttackDef& attack, std::vector<int> targets = {foe}, int user = hero) {
        SaveAttackDef(attack, 0);
        arena.attack(user, 0, std::move(targets));
    }
    // Misses only because the fixture sets the hero's Magic to 0. After arena.restart that has to
    // be done again, as TagRulesFireOnTheirEvent does.
    static AttackDef miss() {
        AttackDef attack = sure_blow();
        attack.aim = AimType::MagicPercent;
        return attack;
    }

    Strikes() { arena.stat(hero, Stat::Magic) = 0; }

    Arena arena{duel(), 2};
    BattleState& battle = arena.battle;
};

TEST_F(Strikes, CostsArePaidOnceAtTheFirstStrikeEvenIfItMisses) {
    AttackDef attack = miss();
    attack.mp_cost = 7;
    attack.hp_cost = 15;
    attack.money_cost = 30;
    attack.item_costs = {{{potion, 2}, {gem, -3}}};
    gold = 100;
    additem(potion, 5);
    arena.stat(hero, Stat::MPSaving) = 50;
    const auto means = [&] {
        return std::tuple{arena.stat(hero, Stat::MP), arena.hp(hero), gold, itemcount(potion),
                          itemcount(gem)};
    };

    // Without a strike nothing is paid.
    attack.hits = 0;
    use(attack);
    EXPECT_THAT(means(), FieldsAre(20, 100, 100, 5, 0));
    // Two hits on two targets are four strikes but one payment: MP 20 - 4 (7 at half cost, saving
    // rounded down), HP 100 - 15, gold 100 - 30, potions 5 - 2. The gems' cost of -3 gives three.
    attack.hits = 2;
    use(attack, {foe, foe + 1});
    EXPECT_THAT(means(), FieldsAre(16, 85, 70, 3, 3));
    EXPECT_EQ(battle.fighters[hero].number.text, "30$");

    // A negative price pays the hero, 70 + 5 = 75, and the number over the hero shows it with a
    // plus.
    attack.money_cost = -5;
    use(attack);
    EXPECT_EQ(gold, 75);
    EXPECT_EQ(battle.fighters[hero].number.text, "-5$+");
}

TEST_F(Strikes, WhatCanBeAfforded) {
    additem(potion, 2);
    levelmp[hero] = {0, 1};
    arena.stat(hero, Stat::Mute) = 999;
    const auto affords = [&](const AttackDef& attack, int user = hero, int level = none) {
        return can_afford_attack(attack, user, level, battle);
    };
    // HP and money do not count here: 999 of each is accepted, while a single MP above the hero's
    // 20 is refused.
    EXPECT_TRUE(affords({.mp_cost = 20, .hp_cost = 999, .money_cost = 999}));
    EXPECT_FALSE(affords({.mp_cost = 21}));
    // Only the hero's Mute was raised, so the same attack is open to hero 1.
    EXPECT_FALSE(affords({.flags = {Flag::Mutable}}));
    EXPECT_TRUE(affords({.flags = {Flag::Mutable}}, 1));
    // The level picks the charge to check: level 0 has none and level 1 has one.
    EXPECT_FALSE(affords({}, hero, 0));
    EXPECT_TRUE(affords({}, hero, 1));
    EXPECT_TRUE(affords({.item_costs = {{{potion, 2}}}}));
    // The cost stands in the third place behind two empty ones, so the check must not stop at a
    // gap. The same shortage does not hold an enemy back, as the next line shows.
    EXPECT_FALSE(affords({.item_costs = {{{}, {}, {potion, 3}}}}));
    EXPECT_TRUE(affords({.item_costs = {{{potion, 3}}}}, foe));
}

TEST_F(Strikes, TheLastPieceOfAnItemServesOnlyOneOfTwoHeroes) {
    additem(potion, 1);
    arena.restart();
    // Both heroes picked slot 0 while the potion was there. These lines follow the restart, which
    // would discard the queues.
    battle.queue(0).item_slot = battle.queue(1).item_slot = 0;
    battle.queue(0).spell_level = 1;
    levelmp[0][1] = 3;
    use(sure_blow(), {foe}, 0);
    use(sure_blow(), {foe}, 1);
    // One blow of 10 from 25 HP: the second hero's attack finds the slot empty and does nothing.
    // The first hero's charge went from 3 to 2.
    EXPECT_EQ(arena.hp(foe), 15);
    EXPECT_EQ(itemcount(potion), 0);
    EXPECT_FALSE(battle.usable_items[0]);
    EXPECT_EQ(levelmp[0][1], 2);
}

TEST_F(Strikes, TagRulesFireOnTheirEvent) {
    const auto fires = [&](TagEvent when, AttackDef attack, int hp) {
        // A fresh battle for each case, since a blow that kills leaves a dead enemy behind.
        arena.restart();
        arena.hp(foe) = hp;
        arena.stat(hero, Stat::Magic) = 0;
        tag.clear(5);
        // The second rule is used, so a rule behind an empty one must work too.
        attack.tag_rules[1] = {5, when};
        use(attack);
        return tag.has(5);
    };
    using enum TagEvent;
    // The blow takes 10, so 11 HP survives it and 10 HP does not. A deadly blow fires the rules
    // for use, hit and kill alike.
    for (TagEvent when : {Never, Used, Hit, Missed, Killed}) {
        EXPECT_EQ(fires(when, miss(), 10), when == Used || when == Missed);
        EXPECT_EQ(fires(when, sure_blow(), 11), when == Used || when == Hit);
        EXPECT_EQ(fires(when, sure_blow(), 10), when != Never && when != Missed);
    }
    // Tag 5 is still set from the last case, Killed. The third value is a condition: 6 asks for a
    // tag that is off, so nothing is cleared, while -6 asks for it to be off and lets the rule
    // run.
    apply_attack_tags({-5, Used, 6}, Used);
    EXPECT_TRUE(tag.has(5));
    apply_attack_tags({-5, Used, -6}, Used);
    EXPECT_FALSE(tag.has(5));
}

TEST_F(Strikes, ARuleNeverChangesTheReservedTags) {
    struct Case {
        int first_sets;  // the second rule sets tag 5 when that tag is set
        std::uint16_t before, after;
        bool second_fires;
    };
    for (const Case& c : std::vector<Case>{{1, 0b000, 0b000, false},
                                           {0, 0b000, 0b000, true},   // no tag to check
                                           {-1, 0b011, 0b011, true},  // as a save held them
                                           {2, 0b000, 0b100, true}}) {
        arena.restart();
        tag = {};
        tag.words[0] = c.before;
        AttackDef attack = sure_blow();
        // The second rule reveals how the first one left its tag, as rules run in order. Tag 1
        // cannot be set, so tag 5 stays off; tag 2 can, so tag 5 follows. A condition of 0 lets
        // the rule run without a check.
        attack.tag_rules = {
            {{c.first_sets, TagEvent::Used}, {5, TagEvent::Used, magnitude(c.first_sets)}}};
        use(attack);
        // The mask leaves out tag 5, which lives in the same word.
        EXPECT_EQ(tag.words[0] & 0b111, c.after) << c.first_sets;
        EXPECT_EQ(tag.has(5), c.second_fires) << c.first_sets;
    }
}

TEST_F(Strikes, AHitMayCancelTheTargetsAttack) {
    // Two blows take the foe from 25 to 5 HP, so it lives through both, and an emptied queue can
    // only come from the cancelling flag.
    for (const bool firm : {false, true}) {
        AttackDef queued;
        queued.flags.set(Flag::CannotBeCancelled, firm);
        SaveAttackDef(queued, 1);
        battle.queue(foe).attack = 1;
        use(sure_blow({Flag::CancelsTargetAttack}));
        EXPECT_EQ(battle.queue(foe).attack, firm ? 1 : none);
    }
}

TEST_F(Strikes, ChainsDependOnChanceAndOnTheHit) {
    const auto chains = [&](AttackDef attack, int chance) {
        // Full HP each time, so that repeated blows do not kill the foe and change the result.
        arena.hp(foe) = 25;
        attack.chain = 1;
        attack.chain_chance = chance;
        use(attack);
        return battle.attack.id == 1;
    };
    // A miss does not stop a chain unless ChainOnlyOnHit is set.
    EXPECT_TRUE(chains(miss(), 100));
    EXPECT_FALSE(chains(sure_blow(), 0));
    EXPECT_TRUE(chains(sure_blow({Flag::ChainOnlyOnHit}), 100));
    AttackDef attack = miss();
    attack.flags.set(Flag::ChainOnlyOnHit);
    EXPECT_FALSE(chains(attack, 100));

    // Extra hits, aim and dodge; an attack without a chain draws nothing for one.
    EXPECT_EQ(count_draws([&] { chains(sure_blow(), 0); }), 4);
    EXPECT_EQ(count_draws([&] { use(sure_blow()); }), 3);

    attack = sure_blow();
    // The cost equals the hero's 100 HP, and a user who dies of it does not go on to the chain.
    attack.hp_cost = 100;
    EXPECT_FALSE(chains(attack, 100));
}

TEST_F(Strikes, AChainKeepsItsTargetsUnlessTheyDieOrItAimsDifferently) {
    AttackDef first = sure_blow();
    first.chain = 1;
    first.chain_chance = 100;
    // A delay of 4 sends the chained attack back to the queue instead of starting it, which is why
    // the test can read its targets there.
    SaveAttackDef({.delay = 4}, 1);
    const AttackQueue& queue = battle.queue(hero);
    use(first, {foe + 1});
    EXPECT_FALSE(battle.attack.under_way());
    EXPECT_EQ(queue.attack, 1);
    EXPECT_EQ(queue.delay, 4);
    EXPECT_THAT(queue.targets, ElementsAre(foe + 1));

    // With 1 HP left the target dies, and the chain turns to the enemy still standing.
    arena.hp(foe + 1) = 1;
    use(first, {foe + 1});
    EXPECT_THAT(queue.targets, ElementsAre(foe));

    SaveAttackDef({.target_class = TargetClass::Self}, 1);
    use(first);
    EXPECT_THAT(queue.targets, ElementsAre(hero));
}

TEST_F(Strikes, Stealing) {
    EnemyDef& victim = battle.enemy(foe);
    victim.stolen = {potion, 50, gem, 50};
    // High HP and an attack without damage keep the victim in place for all the attempts.
    arena.hp(foe) = 1000;
    AttackDef steal = sure_blow({Flag::Steal, Flag::NoExtraHits});
    steal.damage_style = DamageStyle::NoDamage;
    const auto attempt = [&](std::initializer_list<int> draws, int user = hero) {
        rig_draws(draws);
        use(steal, {foe}, user);
        return bcaption;
    };
    // An enemy with the stealing flag takes nothing and shows no caption.
    EXPECT_EQ(attempt({0}, foe + 1), "");
    victim.steals = 1;
    // At a chance of 50, a draw of 4 succeeds and 5 fails. When the first item is missed, a second
    // draw decides on the other one, so {5, 4} gets the gem.
    EXPECT_EQ(attempt({4}), "Stole Potion");
    EXPECT_TRUE(battle.usable_items[0]);
    victim.steals = 0;
    EXPECT_EQ(attempt({5, 5}), "Cannot Steal ");
    EXPECT_EQ(attempt({5, 4}), "Stole Gem");
    // With steals at 0 the gem was the last theft: even a draw of 0 now fails. The potion, taken
    // while steals was 1, had not used the victim up.
    EXPECT_EQ(attempt({0}), "Has Nothing");
    EXPECT_EQ(itemcount(potion), 1);
    EXPECT_EQ(itemcount(gem), 1);
}

TEST_F(Strikes, AHeroFallsToItsOwnCostAndIsRevived) {
    AttackDef attack = sure_blow();
    // More than the hero's 100 HP; HP stops at 0 instead of going below.
    attack.hp_cost = 200;
    use(attack);
    const FightSprite& sprite = battle.sprites[hero];
    EXPECT_GT(sprite.dying, 0);
    EXPECT_EQ(sprite.frame, pose::dead);

    AttackDef cure = sure_blow({Flag::Cure});
    use(cure, {hero}, 1);
    EXPECT_EQ(arena.hp(hero), 0) << "an ordinary attack passes the dead by";
    // Only this target class reaches a fallen hero. The cure gives back 10 of 100 HP, hence the
    // weak pose.
    cure.target_class = TargetClass::DeadAllies;
    use(cure, {hero}, 1);
    EXPECT_EQ(arena.hp(hero), 10);
    EXPECT_TRUE(sprite.present);
    EXPECT_EQ(sprite.frame, pose::weak);
}

TEST_F(Strikes, HitsSpawnByTheirFirstElementThatHasARule) {
    SpawnRules& rules = battle.enemy(foe).spawns;
    rules.on_plain_hit = 0;
    rules.on_element_hit[7] = 1;
    rules.count = 2;
    arena.hp(foe) = 1000;
    // This hit has an element without a rule. It does not count as a plain hit either, so nothing
    // comes.
    use(sure_blow({Flag::Element}));
    use(sure_blow({Flag::NoSpawnOnHit}));
    EXPECT_THAT(formation(battle), ElementsAre(0, 0));
    // The hit has two elements: the first has no rule, so the search goes on to element 7, which
    // brings two of enemy 1. The miss after it is a plain hit to these rules and brings two of
    // enemy 0.
    use(sure_blow({Flag::Element, nth(Flag::Element, 7)}));
    use(miss());
    EXPECT_THAT(formation(battle), ElementsAre(0, 0, 1, 1, 0, 0));
    rules.count = 32767;
    // A huge count just fills the free slots, up to 8 enemies.
    use(miss());
    EXPECT_EQ(count_living_enemies(battle), 8);
}

TEST_F(Strikes, DeathSpawnsNeverTakeTheDeadOnesPlace) {
    for (int slot : {foe, foe + 1}) {
        battle.enemy(slot).spawns = {.on_death = 0, .on_plain_death = 1, .count = 1};
        arena.hp(slot) = 1;
    }
    use(sure_blow());
    // Slot 0 has just been vacated, yet both newcomers go behind the others: first the one for a
    // plain death, then the one for any death.
    EXPECT_THAT(formation(battle), ElementsAre(none, 0, 1, 0));
    // An elemental blow leaves out the plain rule. Now slot 0 is free to take, while slot 1, the
    // place of the one who just died, stays empty.
    use(sure_blow({Flag::Element}), {foe + 1});
    EXPECT_THAT(formation(battle), ElementsAre(0, none, 1, 0));
    EXPECT_TRUE(slot_alive(foe, battle));
    // The newcomer must not inherit the death animation of the enemy that stood there.
    EXPECT_EQ(battle.sprites[foe].dying, 0);
}

TEST_F(Strikes, RewardsCanBeErased) {
    for (int slot : {foe, foe + 1}) {
        battle.enemy(slot) = {.gold = 7, .experience = 9, .dropped = {potion, 0, gem, 100}};
        arena.hp(slot) = 1;
    }
    // Only the second kill pays: 7 gold, 9 experience and the gem, whose chance is 100 against 0
    // for the potion.
    use(sure_blow({Flag::EraseRewards}));
    use(sure_blow(), {foe + 1});
    EXPECT_THAT(battle.spoils, FieldsAre(7, 9, ElementsAre(FieldsAre(gem, 1))));
}

TEST_F(Strikes, SpoilsHaveLimits) {
    battle.spoils = {999'999'990, 999'990};
    // The list is full with 17 kinds, so the new item 17 is lost, while another 16 raises the
    // count of the last entry to 2.
    for (int item = 0; item < 17; ++item) battle.spoils.items.push_back({item, 1});
    battle.enemy(foe) = {.gold = 50, .experience = 50, .dropped = {17, 100}};
    battle.enemy(foe + 1).dropped = {16, 100};
    arena.kill(foe);
    arena.kill(foe + 1);
    EXPECT_THAT(battle.spoils, FieldsAre(1'000'000'000, 1'000'000, testing::SizeIs(17)));
    EXPECT_THAT(battle.spoils.items.back(), FieldsAre(16, 2));
}

TEST_F(Strikes, WhoMustDieToDecideTheBattle) {
    struct Case {
        Traits first, second;
        Outcome outcome;
    };
    using enum Trait;
    for (const Case& c : std::vector<Case>{{{}, {}, Outcome::Undecided},
                                           {{}, {NeedNotBeDefeated}, Outcome::Victory},
                                           {{}, {HiddenFromHeroes}, Outcome::Victory},
                                           {{Boss}, {DiesWithoutBoss}, Outcome::Victory},
                                           {{}, {Boss, DiesWithoutBoss}, Outcome::Undecided}}) {
        arena.restart();
        battle.fighters[foe].traits = c.first;
        battle.fighters[foe + 1].traits = c.second;
        // With both enemies standing, the check must not remove anyone, not even the one that dies
        // without a boss.
        battle_death_check(battle);
        EXPECT_EQ(count_living_enemies(battle), 2);
        // Only the first enemy is killed, so a victory means that the second one does not count.
        // In the last case the second is itself a boss and therefore stays.
        arena.kill(foe);
        EXPECT_EQ(battle.outcome, c.outcome);
    }
    // HP below 0 counts as dead, and a fallen party decides the battle even when no enemy is left.
    arena.hp(foe + 1) = arena.hp(0) = 0;
    arena.hp(1) = -4;
    battle_death_check(battle);
    EXPECT_EQ(battle.outcome, Outcome::Defeat) << "when both sides fall";
}

TEST(Spawns, ThoseThatDieAtOncePayTheirRewardsAndComeToAnEnd) {
    Game game;
    game.enemies[0].spawns = {.on_death = 1, .count = 32767};
    // Enemy 1 arrives with 0 HP, dies at once and calls for more of itself, so without a limit
    // this would not end. It pays 1 gold per death, which makes the total of 256 the number that
    // came.
    game.enemies[1].spawns = {.on_death = 1, .count = 32767};
    game.enemies[1].stats[Stat::HP] = 0;
    game.enemies[1].gold = 1;
    Arena arena(game);
    arena.kill(foe);
    EXPECT_EQ(arena.battle.outcome, Outcome::Victory);
    EXPECT_EQ(arena.battle.spoils.gold, 256);
    EXPECT_THAT(log_lines(), ElementsAre("spawn_enemies: too many spawns at once"));
}

TEST(Spawns, ANegativeEnemyWordKeepsItsSlot) {
    Game game;
    game.formations[0].slots[1].enemy = -2;  // stored as -1: no enemy, and no room either
    game.enemies[0].spawns = {.on_death = 1, .count = 2};
    game.enemies[1].stats[Stat::HP] = 10;
    Arena arena(game);
    // Slot 0 is where the dying enemy stood and slot 1 holds the negative word, so the two
    // newcomers go to 2 and 3.
    arena.kill(foe);
    EXPECT_THAT(formation(arena.battle), ElementsAre(none, -2, 1, 1));
}

}  // namespace
}  // namespace quendral
