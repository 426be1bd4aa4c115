/*
 * Checks what attacks, spells and equipment do to the party outside battle, down to rounding and
 * limits. A test fills a Game where it needs records of its own, opens GameRecords and then seats
 * heroes, since the rules work on shared tables such as party, herostat and the inventory. Small
 * builders make attacks with fixed amounts, and apply stores one as record 0 and runs it, so that
 * the expected stats can be worked out by hand.
 */
#include <gmock/gmock.h>

#include "core/util/random.h"
#include "data/state/inventory.h"
#include "data/state/party.h"
#include "menus/equipping.h"
#include "menus/field_attacks.h"
#include "support/open_game.h"

namespace quendral {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

int& hp(int slot) {
    return herostat[slot].current[Stat::HP];
}

// The whole stat row is cleared, so whatever a test does not set is 0, and other stats have to be
// set after this call. Each slot gets hero 0, which is enough because stats are kept by slot.
void seat_hero(int slot, int current_hp, int maximum_hp = 1000) {
    party[slot] = 0;
    herostat[slot] = {};
    hp(slot) = current_hp;
    herostat[slot].maximum[Stat::HP] = maximum_hp;
}

AttackDef steady(AttackDef attack) {
    attack.flags.set(AttackFlag::NoRandomness);
    return attack;
}

// Restores exactly 100 before any limit applies. Cure is added to the flags passed in, so callers
// name just the extra ones.
AttackDef cure_100(std::initializer_list<AttackFlag> flags = {}, Stat stat = Stat::HP) {
    AttackDef attack = steady({.damage_style = DamageStyle::Pure,
                               .base = BaseStat::Hundred,
                               .target_stat = stat,
                               .flags = flags});
    attack.flags.set(AttackFlag::Cure);
    return attack;
}

// The effect takes an attack number and not a definition, so record 0 is overwritten before every
// use.
void apply(const AttackDef& attack, int caster, int target, int all = 0) {
    SaveAttackDef(attack, 0);
    field_attack_effect(caster, target, 0, all);
}

TEST(FieldAttacks, AmountsFollowTheAttacksFields) {
    using enum AttackFlag;
    using enum DamageStyle;
    // With the caster's attack of 50 and defense of 20, the plain amount is 50 - 20 / 2 = 40. With
    // HP as the defense it is 50 - 300 / 2 = -100, which counts as 1 unless MayDoNothing lets it
    // through as a gain of 100.
    const struct {
        const char* what;
        AttackDef attack;
        // Rounding applies to the change, not to the HP that is left: half of 401 is 200.5, taken
        // as 200, which leaves 201. The last case aims at 91 times the maximum, 91000, but the
        // gain stops at 32768.
        int hp_after;
    } cases[] = {
        {"attack less half the caster's own defense", {}, 401 - 40},
        {"blunt", {.damage_style = Blunt}, 401 - 38},
        {"sharp", {.damage_style = Sharp}, 401 - 45},
        {"no-damage style counts as normal", {.damage_style = NoDamage}, 401 - 40},
        {"magic base meets plain defense", {.base = BaseStat::Magic}, 401 - 60},
        {"HP base", {.damage_style = Pure, .base = BaseStat::HP}, 401 - 300},
        {"lost HP base", {.damage_style = Pure, .base = BaseStat::LostHP}, 401 - 30},
        {"level as base", {.damage_style = Pure, .base = BaseStat{18}}, 401 - 7},
        {"unknown base", {.damage_style = Pure, .base = BaseStat{500}}, 401 - 50},
        {"named defense", {.defense_stat = ordinal(Stat::MagicDefense)}, 401 - 48},
        {"unknown defense", {.defense_stat = 500}, 401 - 40},
        {"extra percent, tie to even", {.damage_style = Pure, .extra_percent = 25}, 401 - 62},
        {"at least 1", {.defense_stat = ordinal(Stat::HP)}, 400},
        {"negative amount heals", {.flags = {MayDoNothing}, .defense_stat = 0}, 501},
        {"not below 0", {.base = BaseStat::HP, .extra_percent = 100}, 0},
        {"cure", cure_100(), 501},
        {"restored first", {.flags = {RestoreStatFirst}}, 960},
        {"to half the maximum", {.damage_style = PercentOfMaximum, .extra_percent = -50}, 500},
        {"half of current, tie to even",
         {.damage_style = PercentOfCurrent, .extra_percent = -50},
         201},
        {"a percent amount harms even as a cure",
         {.damage_style = PercentOfMaximum, .extra_percent = -90, .flags = {Cure, PercentIsAmount}},
         301},
        {"up to the maximum", {.damage_style = PercentOfMaximum, .extra_percent = 50}, 1000},
        {"beyond it",
         {.damage_style = PercentOfMaximum, .extra_percent = 50, .flags = {MayExceedMaximum}},
         1500},
        {"by no more than a word holds",
         {.damage_style = PercentOfMaximum, .extra_percent = 9000, .flags = {MayExceedMaximum}},
         401 + 32768},
    };
    GameRecords records;
    seat_hero(0, 300, 330);
    herostat[0].level = 7;
    herostat[0].current[Stat::Attack] = 50;
    herostat[0].current[Stat::Defense] = 20;
    herostat[0].current[Stat::Magic] = 70;
    herostat[0].current[Stat::MagicDefense] = 4;
    for (const auto& [what, attack, hp_after] : cases) {
        seat_hero(1, 401);
        // Set again for each case, as seating clears it. If the target's defense counted instead
        // of the caster's, 999 would push the plain amount down to 1.
        herostat[1].current[Stat::Defense] = 999;
        apply(steady(attack), 0, 1);
        EXPECT_EQ(hp(1), hp_after) << what;
        // The maximum has to stay put even where current HP goes beyond it, as in the case that
        // ends at 1500.
        EXPECT_EQ(herostat[1].maximum[Stat::HP], 1000) << what;
    }
}

TEST(FieldAttacks, RandomBaseIsDrawnBeforeTheSpread) {
    GameRecords records;
    seat_hero(0, 5000, 5000);
    seedrandom(9);
    const int base = randombelow(999);
    const int amount = randomnear(base, 20);
    // The same seed again makes the effect draw the numbers predicted above. The two draws must
    // keep their order, base first, or the amounts differ. This attack is not made steady, as the
    // spread is part of the check.
    seedrandom(9);
    apply({.damage_style = DamageStyle::Pure, .base = BaseStat::Random}, none, 0);
    EXPECT_EQ(hp(0), 5000 - amount);
}

TEST(FieldAttacks, ItemsUseTheAverageOfTheActiveHeroes) {
    GameRecords records;
    const AttackDef attack = steady({.damage_style = DamageStyle::Pure});
    // Slot 4 is outside the active party, so its attack of 900 must not enter the average, here or
    // in the second half. The average of 0 still does the least damage, 1.
    seat_hero(4, 100);
    herostat[4].current[Stat::Attack] = 900;
    apply(attack, none, 4);
    EXPECT_EQ(hp(4), 99) << "with nobody active the average is 0";

    seat_hero(0, 100);
    seat_hero(3, 100);
    herostat[0].current[Stat::Attack] = 10;
    herostat[3].current[Stat::Attack] = 21;
    apply(attack, none, 0);
    // Two active heroes are seated, so the average is (10 + 21) / 2 = 15.5, rounded to 16.
    // Counting the empty slots too would give about 8.
    EXPECT_EQ(hp(0), 84);
}

TEST(FieldAttacks, OtherStatsAreRaisedButStatusesChangeNothing) {
    GameRecords records;
    seat_hero(0, 10);
    HeroStats& stats = herostat[0];
    stats.maximum[Stat::MP] = 60;
    apply(cure_100({AttackFlag::HitsMPInstead}), none, 0);
    EXPECT_EQ(hp(0), 10);
    // MP starts at 0 and would gain 100, but stops at its maximum of 60.
    EXPECT_EQ(stats.current[Stat::MP], 60);

    apply(cure_100({AttackFlag::MayExceedMaximum}, Stat::Speed), none, 0);
    // Here the maximum itself rises, from 0 to 100, unlike that of HP in the cases above.
    EXPECT_EQ(stats.maximum[Stat::Speed], 100);

    // This has to be a copy, since stats refers to the live row that the next calls could change.
    const HeroStats before = stats;
    for (Stat stat : {Stat::Poison, Stat::Regen, Stat::Mute, Stat{-1}, Stat{900}}) {
        apply(cure_100({AttackFlag::MayExceedMaximum}, stat), 0, 0);
    }
    for (int word = 0; word < HeroStats::row_words; ++word) {
        EXPECT_EQ(stats.read_word(0, word), before.read_word(0, word)) << word;
    }
    // The three statuses are passed over silently; just the two numbers that name no stat are
    // logged.
    EXPECT_THAT(log_lines(), testing::ElementsAre("field_attack_effect: invalid target stat -1",
                                                  "field_attack_effect: invalid target stat 900"));
}

TEST(FieldAttacks, TargetsDependOnLifeAndMoveOnWhenNoLongerValid) {
    Game game;
    game.attacks[0] = cure_100({AttackFlag::DivideAmongTargets});
    game.attacks[1] = game.attacks[2] = cure_100();
    game.attacks[1].target_class = TargetClass::DeadAllies;
    game.attacks[2].target_class = TargetClass::AlliesDeadOrAlive;
    GameRecords records(game);
    seat_hero(0, 0);
    seat_hero(1, 5);
    seat_hero(3, 0);
    // Slot 1 is alive, slots 0 and 3 are dead and slot 2 is empty, which gives one target for
    // attack 0, two for attack 1 and three for attack 2.
    EXPECT_THAT(
        (std::array{count_field_targets(none), count_field_targets(0), count_field_targets(1),
                    count_field_targets(2), count_field_targets(3)}),
        ElementsAre(1, 1, 2, 3, 0));

    int target = 0;
    EXPECT_FALSE(outside_battle_cure(0, target, none, 0));
    // Reviving slot 0 makes it no target for this attack any longer, so the target moves on to 3,
    // the other dead hero. Once that one is revived too, nobody is left and the target becomes
    // none.
    EXPECT_TRUE(outside_battle_cure(1, target, none, 0));
    EXPECT_EQ(target, 3);
    EXPECT_TRUE(outside_battle_cure(1, target, none, 0));
    EXPECT_EQ(target, none);
    EXPECT_FALSE(outside_battle_cure(1, target, none, 0));

    // Divided by one more than there are targets.
    target = 1;
    EXPECT_TRUE(outside_battle_cure(0, target, none, 3));
    EXPECT_EQ(target, 1);
    // All three heroes are alive by now, so each gets 100 / 4 = 25: the revived ones go from 100
    // to 125 and slot 1 from 5 to 30. Empty slot 2 stays at 0.
    EXPECT_THAT((std::array{hp(0), hp(1), hp(2), hp(3)}), ElementsAre(125, 30, 0, 125));
}

TEST(FieldAttacks, SpellsAreLearntWhereTheListsHaveThemAtThatLevel) {
    Game game;
    game.heroes[0].lists[0].spells[2] = {5, none};
    game.heroes[0].lists[1].spells[0] = {5, 9};
    game.heroes[0].lists[3].spells[23] = {5, none};
    GameRecords records(game);
    seat_hero(0, 1);
    clear_log();

    // Spell 5 stands in three lists, twice with the level none and once with 9. Asking for 8
    // matches no entry, and asking for none fills the two places without touching list 1.
    EXPECT_FALSE(trylearn(0, 5, 8));
    EXPECT_TRUE(trylearn(0, 5, none));
    SpellLists expected = no_spells;
    expected[0][2] = expected[3][23] = 5;
    EXPECT_EQ(spelllist[0], expected);
    EXPECT_FALSE(trylearn(0, 5, none)) << "known already";
    EXPECT_FALSE(trylearn(2, 5, none));
    EXPECT_THAT(log_lines(), ElementsAre("trylearn fail on empty party slot 2"));
}

TEST(Equipping, CapsHoldWhenPuttingOnAndTheWholeBonusComesOff) {
    Game game;
    game.gen[nth(Gen::StatCaps, ordinal(Stat::Defense))] = 50;
    game.items[1].bonus[Stat::Defense] = 10;
    game.items[1].bonus[Stat::HP] = 20;
    GameRecords records(game);
    seat_hero(0, 90, 100);
    HeroStats& stats = herostat[0];
    stats.maximum[Stat::Defense] = 45;
    additem(1, 1);

    put_on_item(1, 0, 2, 0);
    EXPECT_EQ(itemcount(1), 0);
    // The maximum would be 45 + 10 = 55 but is held at the cap of 50, and current defense follows
    // it. Current HP stays at 90 although its maximum has grown to 120.
    EXPECT_EQ(stats.current[Stat::Defense], 50);
    EXPECT_EQ(stats.maximum[Stat::Defense], 50);
    EXPECT_EQ(hp(0), 90);

    // Filling HP to the raised maximum shows that it is cut back to 100 when the item comes off.
    hp(0) = 120;
    take_off_item(0, 2, 0, true);
    // The second call finds the place empty and must not put another item into the inventory.
    take_off_item(0, 2, 0, true);
    EXPECT_EQ(itemcount(1), 1);
    // The full bonus of 10 is taken from the capped 50, so the hero ends at 40 and not at the 45
    // of the start.
    EXPECT_EQ(stats.current[Stat::Defense], 40);
    EXPECT_EQ(hp(0), 100);
    EXPECT_EQ(equipment[0], no_equipment);
}

TEST(Equipping, WearableItemsAreGroupedByExchangeFromTheFarEnd) {
    Game game;
    const int kinds[] = {1, 0, 9, 1, 0, 0, 4, none, 0};
    for (int item = 0; int kind : kinds) game.items[item++] = {.equip_slot = kind, .wearers = {0}};
    game.items[8].wearers = {1};
    GameRecords records(game);
    seat_hero(0, 1);
    for (int item = 0; item < std::ssize(kinds); ++item) additem(item, 1);

    // Order within a group matters here. Swapping item 0 with 5 and then 3 with 4 turns 0 1 3 4 5
    // 6 into 5 1 4 3 0 6. Items 2 and 7 fit none of the five groups, and hero 0 may not wear item
    // 8.
    EXPECT_THAT(wearable_items(0), ElementsAre(ElementsAre(5, 1, 4), ElementsAre(3, 0), IsEmpty(),
                                               IsEmpty(), ElementsAre(6)));
}

}  // namespace
}  // namespace quendral
