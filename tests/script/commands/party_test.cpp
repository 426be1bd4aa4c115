// The commands on the party, its heroes and what they own.
#include "data/state/party.h"

#include <climits>

#include "script/commands/steps.h"
#include "support/screen.h"

namespace quendral {
namespace {

using enum Command;

// Hero n has 100 + 10n HP. Each learns attack 1 at level 2, and attack 2 when taught.
Game five_heroes() {
    Game game;
    // Attack 3 is the highest one here, which is why TeachingAndForgetting can expect id 4 to be
    // refused.
    game.attacks[3].name = "Blaze";
    for (int hero = 0; hero < 5; ++hero) {
        HeroDef& def = game.heroes[hero];
        // Equal values at both ends keep a hero's HP the same at every level: 100 for hero 0, 140
        // for hero 4.
        def.level0[Stat::HP] = def.level99[Stat::HP] = 100 + 10 * hero;
        // The commands number attacks one higher, with 0 for none: this spell is 2 to KnowsSpell,
        // and the taught one below is 3.
        def.lists[1].spells[3] = {.attack = 1, .level = 2};
        def.lists[2].spells[5] = {.attack = 2};
    }
    return game;
}

TEST(PartyCommands, Membership) {
    // Slots run from 0 to 40 and the first four are the active party, so hero 0 alone leaves room
    // for 3. Heroes 3 and 2 join in slots 1 and 2; removing hero 0 then leaves a gap, so hero 2
    // has rank 1 but slot 2. SwapOutHero fills the reserve from slot 40 downwards, and SwapInHero
    // takes the first free active slot, 0. SwapByPosition clamps -1 and 99 to 0 and 40, which
    // sends hero 2 back to the end.
    const std::vector<Step> steps{
        {Cmd(DeleteHero, 0)},
        {Cmd(HeroInSlot, 0), 0},  // the only hero stays
        {Cmd(AddHero, 5)},
        {Cmd(RoomInActiveParty), 3},
        {Cmd(AddHero, 3)},
        {Cmd(AddHero, 2)},
        {Cmd(DeleteHero, -7)},  // hero 0
        {Cmd(HeroInSlot, 0), -1},
        {Cmd(HeroInSlot, 41), -1},
        {Cmd(PartyLeader), 3},
        {Cmd(RankOfHero, 2), 1},
        {Cmd(FindHero, 2), 2},
        {Cmd(HeroAtRank, 1), 2},
        {Cmd(HeroAtRank, 2), -1},
        {Cmd(SwapOutHero, 2)},
        {Cmd(FindHero, 2), 40},
        {Cmd(RankOfHero, 2), -1},
        {Cmd(SwapInHero, 2)},
        {Cmd(FindHero, 2), 0},
        {Cmd(SwapByPosition, -1, 99)},
        {Cmd(HeroInSlot, 40), 2},
        {Cmd(SwapOutHero, 3)},  // to slot 39, from where the empty party takes it back
        {Cmd(HeroInSlot, 0), 3},
        {Cmd(RenameHeroBySlot, 41), 0, {"rename hero by slot: invalid hero party slot 41"}},
        {Cmd(StatusMenu, 1)},  // an empty slot opens no screen
        {Cmd(EquipMenu, 40)},
        {Cmd(LockHero, 2)},
        {Cmd(LockHero, 3)},
        {Cmd(UnlockHero, 3)},
    };
    expect_steps(five_heroes(), steps);
    // Locks are kept by slot and not by hero: the steps leave hero 2 in slot 40, still locked, and
    // hero 3 in slot 0, locked and then unlocked.
    EXPECT_TRUE(partylock[40]);
    EXPECT_FALSE(partylock[0]);
}

TEST(PartyCommands, NobodyJoinsAFullParty) {
    // The same hero may join many times. Hero 0 already holds slot 0, so 37 copies of hero 1 reach
    // slot 37, and those 38 heroes are the limit although slot numbers go on to 40. An earlier
    // refusal would add a line to the log and fail the test.
    std::vector<Step> steps(37, Cmd(AddHero, 1));
    steps.push_back({Cmd(AddHero, 2), 0, {"add hero: no room in the party for hero 2"}});
    steps.push_back({Cmd(HeroInSlot, 37), 1});
    steps.push_back({Cmd(FindHero, 2), -1});
    expect_steps(five_heroes(), steps);
}

TEST(PartyCommands, PickHeroAsksEvenAPartyOfOne) {
    StepsPlay play({}, {{Cmd(Wait, 2)}, {Cmd(PickHero), 0}, {Cmd(PickHero), -1}});
    // The keys may only be pressed once the question is on the screen. The first PickHero is then
    // answered with slot 0, and the second is cancelled and yields -1.
    ASSERT_TRUE(play.step_until([] { return shows("Which Hero?"); }, 20));
    play.use();
    play.cancel();
    play.finish();
}

TEST(PartyCommands, ItemsMenuShowsTheBoxOfTheItemUsed) {
    Game game;
    game.boxes[2].lines[0] = "A letter";
    // The item's text_box ties it to box 2, and the last step expects that same number from
    // CurrentTextBox once the menu has closed.
    const int letter = game.items.add({.name = "Letter", .text_box = 2});
    const std::vector<Step> steps{
        {Cmd(GetItem, letter, 1)}, {Cmd(Wait, 5)}, {Cmd(ItemsMenu)}, {Cmd(Wait, 1)},
        {Cmd(CurrentTextBox), 2},
    };
    StepsPlay play(game, steps);
    ASSERT_TRUE(play.step_until([] { return shows("Letter"); }, 20));
    for (const Key key : {Key::Down, Key::Enter, Key::Enter}) play.tap(key);
    play.finish();
}

TEST(PartyCommands, EachScreenCommandOpensItsOwnScreenAndWaitsForIt) {
    Game game = five_heroes();
    game.heroes[1].name = "Brom";
    game.heroes[2].name = "Cass";
    game.shops[0].def = {.name = "Smithy", .services = {ShopService::Buy, ShopService::Sell}};
    // Brom joins in slot 1, the slot that SpellsMenu is given, and Cass is moved to the reserve,
    // where only the team screen lists her. Shop 1 must open nothing, or the first check would
    // meet the wrong screen.
    StepsPlay play(game, {{Cmd(AddHero, 1)},
                          {Cmd(AddHero, 2)},
                          {Cmd(SwapOutHero, 2)},
                          {Cmd(Wait, 5)},
                          {Cmd(UseShop, 1)},  // there is no such shop
                          {Cmd(SpellsMenu, 1)},
                          {Cmd(OrderMenu)},
                          {Cmd(TeamMenu)},
                          {Cmd(UseShop, 0)}});
    ASSERT_TRUE(play.step_until([] { return shows("Brom has no spells"); }, 20));
    // Each cancel closes one screen and lets the script go on to the next command, so the checks
    // must keep the order of the steps.
    play.cancel();
    EXPECT_TRUE(shows("Hero") && !shows("Cass")) << "the order screen lists no reserve";
    play.cancel();
    EXPECT_TRUE(shows("Hero") && shows("Cass"));
    play.cancel();
    EXPECT_TRUE(shows("Smithy"));
    play.cancel();
    play.finish();
}

TEST(HeroCommands, StatsAndLooks) {
    Game game = five_heroes();
    // Indexing alone creates the entry. The highest hero picture is thus 2 and the highest walker
    // 4, and the 9 that SetHeroPicture gets below is lowered to one or the other.
    game.pictures[SpriteType::Hero][2];
    game.pictures[SpriteType::Walker][4];
    // Most arguments are clamped to their range. Slot -3, stat -1 and kind -1 all become 0, so 42
    // goes to the current HP of slot 0, while kind 7 becomes 1 and reads the maximum, 100. Slot 99
    // and stat 99 become 40 and 13. Palettes are held within -1 and 32767, even for the empty slot
    // 9, but slot 41 is ignored and reads as 0. The level MP commands do not clamp: they log an
    // error for level 8 or slot -1.
    const std::vector<Step> steps{
        {Cmd(SetHeroStat, -3, -1, 42, -1)},
        {Cmd(GetHeroStat, 0, Stat::HP, 0), 42},
        {Cmd(GetHeroStat, 0, Stat::HP, 7), 100},
        {Cmd(SetHeroStat, 99, 99, 5, 1)},
        {Cmd(GetHeroStat, 40, 13, 1), 5},
        {Cmd(SetHeroPicture, 0, 9, 0)},
        {Cmd(SetHeroPicture, 0, 9, 5)},
        {Cmd(GetHeroPicture, 0, -1), 2},
        {Cmd(GetHeroPicture, 0, 1), 4},
        {Cmd(SetHeroPalette, 9, 40000, 0)},
        {Cmd(SetHeroPalette, 9, -5, 1)},
        {Cmd(GetHeroPalette, 9, 0), 32767},
        {Cmd(GetHeroPalette, 9, 1), -1},
        {Cmd(SetHeroPalette, 41, 3, 0)},
        {Cmd(GetHeroPalette, 41, 0), 0},
        {Cmd(SetLevelMP, 0, 7, 6)},
        {Cmd(GetLevelMP, 0, 7), 6},
        {Cmd(GetLevelMP, 0, 8), 0, {"get level mp: invalid mp level 8"}},
        {Cmd(SetLevelMP, -1, 0, 1), 0, {"set level mp: invalid hero party slot -1"}},
    };
    expect_steps(game, steps);
}

// The first levels take 30, 41 and 54 points.
TEST(HeroCommands, LevelsAndExperience) {
    // The number under which GetHeroStat reads a hero's level.
    constexpr int level = 12;
    // Level 3 needs 30 + 41 + 54 = 125 points, and a total too large for an int stops at INT_MAX.
    // With 80 points hero 0 passes 30 + 41 = 71, gains two levels and lacks 45 for the third.
    // Setting level 1 puts the points at 30 but leaves the spell of level 2 known; a level of -1
    // changes nothing. SetExperience with a last argument of 1 drops the hero to level 0 and takes
    // the spell away.
    const std::vector<Step> steps{
        {Cmd(ExperienceToLevel, 3), 125},
        {Cmd(ExperienceToLevel, 2'000'000'000), INT_MAX},
        {Cmd(GiveExperience, 0, 80)},
        {Cmd(LevelsGained, 0), 2},
        {Cmd(TotalExperience, 0), 80},
        {Cmd(ExperienceToNextLevel, 0), 45},
        {Cmd(SpellLearnt, 0, -1), 1},
        {Cmd(SpellLearnt, 0, 0), 1},
        {Cmd(SpellLearnt, 0, 1), 0},
        {Cmd(SetHeroLevel, 0, 1, 0)},
        {Cmd(LevelsGained, 0), -1},
        {Cmd(TotalExperience, 0), 30},
        {Cmd(KnowsSpell, 0, 2), 1},
        {Cmd(SetHeroLevel, 0, -1, 1)},
        {Cmd(GetHeroStat, 0, level, 0), 1},
        {Cmd(SetExperience, 0, 10, 1)},
        {Cmd(GetHeroStat, 0, level, 0), 0},
        {Cmd(KnowsSpell, 0, 2), 0},
        // The living share it, and 12.5 rounds to even.
        {Cmd(AddHero, 1)},
        {Cmd(AddHero, 2)},
        {Cmd(SetHeroStat, 1, Stat::HP, 0, 0)},
        {Cmd(GiveExperience, -1, 25)},
        {Cmd(TotalExperience, 0), 22},
        {Cmd(TotalExperience, 1), 0},
        {Cmd(TotalExperience, 2), 12},
        {Cmd(GiveExperience, 1, 7)},
        {Cmd(TotalExperience, 1), 7},
    };
    // In the shared gift hero 1 has no HP and gets nothing, so 25 points are split in two: hero 0
    // goes from 10 to 22 and hero 2 gets 12. Points given to slot 1 directly arrive all the same.
    expect_steps(five_heroes(), steps);
}

TEST(SpellCommands, TeachingAndForgetting) {
    // Without a level, CanLearnSpell accepts only the spell that must be taught; given level 3 it
    // also accepts the one learned at level 2. Teaching writes 3 into list 2, slot 5, and
    // WriteSpell puts a second copy in list 3, slot 23, the last slot, where a later -1 changes
    // nothing. A single ForgetSpell removes both copies, so the next one finds none. Slot 50 is
    // clamped to 40 before the error names it.
    const std::vector<Step> steps{
        {Cmd(KnowsSpell, 0, 0), 0},
        {Cmd(CanLearnSpell, 0, 3, 0), 1},
        {Cmd(CanLearnSpell, 0, 2, 0), 0},
        {Cmd(CanLearnSpell, 0, 2, 3), 1},
        {Cmd(CanLearnSpell, 50, 3, 0), 0, {"can learn spell: fail on empty party slot 40"}},
        {Cmd(TeachSpell, 0, 3, 1), 0},
        {Cmd(TeachSpell, 0, 3, 0), 1},
        {Cmd(ReadSpell, 0, 2, 5), 3},
        {Cmd(CanLearnSpell, 0, 3, 0), 0},
        {Cmd(WriteSpell, 0, 3, 23, 3)},
        {Cmd(WriteSpell, 0, 3, 23, -1)},
        {Cmd(ReadSpell, 0, 3, 23), 3},
        {Cmd(ReadSpell, 0, 3, 24), 0},
        {Cmd(ForgetSpell, 0, 3), 1},
        {Cmd(KnowsSpell, 0, 3), 0},
        {Cmd(ForgetSpell, 0, 3), 0},
        {Cmd(OutsideBattleCure, 0, 0, -1), 1},
        {Cmd(OutsideBattleCure, 4, 0, 0), 0, {"outside battle cure: invalid attack ID 4"}},
        {Cmd(OutsideBattleCure, 0, -1, 0), 0, {"outside battle cure: invalid hero party slot -1"}},
    };
    expect_steps(five_heroes(), steps);
}

TEST(EquipmentCommands, OnlyTheDefaultWeaponBypassesTheInventory) {
    Game game;
    // Hero 0 is not among the wearers, so EquipWhere yields 0 for the axe, yet ForceEquip puts it
    // on him regardless.
    const int axe = game.items.add({.equip_slot = weapon_slot, .wearers = {1}});
    const int club = game.items.add({.equip_slot = weapon_slot});
    // Commands count equipment positions from 1, so slot 4 is position 5. Tag 9 is on only while
    // the helmet is worn.
    const int helmet = game.items.add({.equip_slot = 4, .wearers = {0}, .tags = {.equipped = 9}});
    // ForceEquip takes nothing from the inventory, but Unequip puts the item there, so the helmet
    // and the axe each end with a count of 1. Taking off the axe brings the default weapon, the
    // club, into the hand, and choosing item 0 as default replaces the club at once. Neither
    // default ever enters the inventory, as the last sum shows. Positions are clamped: 9 means 5,
    // and 0 means 1.
    const std::vector<Step> steps{
        {Cmd(EquipWhere, 0, helmet), 5},
        {Cmd(EquipWhere, 0, axe), 0},
        {Cmd(EquipWhere, 0, 4), 0, {"equip where: invalid item ID 4"}},
        {Cmd(ForceEquip, 41, 1, axe), 0, {"force equip: invalid hero party slot 41"}},
        {Cmd(CheckEquipment, 0, 5), -1},
        {Cmd(CheckEquipment, 41, 5), 0},
        {Cmd(ForceEquip, 0, 9, helmet)},
        {Cmd(CheckTag, 9), 1},
        {Cmd(Unequip, 0, 5)},
        {Cmd(CheckTag, 9), 0},
        {Cmd(InventoryCount, helmet), 1},
        {Cmd(ForceEquip, 0, 1, axe)},
        {Cmd(SetDefaultWeapon, 0, club)},
        {Cmd(GetDefaultWeapon, 0), club},
        {Cmd(CheckEquipment, 0, 0), axe},
        {Cmd(InventoryCount, axe), 0},
        {Cmd(Unequip, 0, 1)},
        {Cmd(CheckEquipment, 0, 1), club},
        {Cmd(InventoryCount, axe), 1},
        {Cmd(SetDefaultWeapon, 0, 0)},
        {Cmd(CheckEquipment, 0, 1), 0},
        {Cmd(InventoryCount, 0) + Cmd(InventoryCount, club), 0},
    };
    expect_steps(game, steps);
}

TEST(ItemCommands, ItemsAndMoney) {
    // A negative amount is ignored by GetItem and SetMoney, so 150 - 30 leaves 120 items and the
    // money stays 50. PayMoney yields -1 when it has paid and 0 when there is too little. The two
    // large gifts would come to 3,800,000,000 and stop at INT_MAX.
    const std::vector<Step> steps{
        {Cmd(GetItem, 0, 150)},
        {Cmd(GetItem, 0, -5)},
        {Cmd(DeleteItem, 0, 30)},
        {Cmd(InventoryCount, 0), 120},
        {Cmd(GetItem, 1, 1), 0, {"get item: invalid item ID 1"}},
        {Cmd(DeleteItem, -1, 1), 0, {"delete item: invalid item ID -1"}},
        {Cmd(SetMoney, 50)},
        {Cmd(SetMoney, -1)},
        {Cmd(PayMoney, 51), 0},
        {Cmd(PayMoney, 50), -1},
        {Cmd(GetMoney, 7)},
        {Cmd(PartyMoney), 7},
        {Cmd(LoseMoney, 8)},
        {Cmd(PartyMoney), 0},
        {Cmd(GetMoney, 1'900'000'000)},
        {Cmd(GetMoney, 1'900'000'000)},
        {Cmd(LoseMoney, INT_MIN)},
        {Cmd(PayMoney, INT_MIN), -1},
        {Cmd(PartyMoney), INT_MAX},
    };
    expect_steps({}, steps);
}

// Only shops and the like keep money within 0..2,000,000,000; a script stops at an int's bounds.
TEST(ItemCommands, MoneyGoesAsFarAsAnIntHolds) {
    struct Case {
        int gold;
        Command command;
        int amount;
        int result;
        int gold_after;
    };
    // Sums are cut off at the int bounds and do not wrap: 10 less INT_MIN would be 2,147,483,658
    // and ends as INT_MAX. LoseMoney also stops at 0, while PayMoney refuses outright when gold is
    // below the price, which is why -20 cannot pay 0.
    const std::vector<Case> cases{
        {1'999'999'990, GetMoney, 20, 0, 2'000'000'010},  // past the shops' limit
        {2'100'000'000, GetMoney, 1, 0, 2'100'000'001},   // and on from above it
        {INT_MAX - 5, GetMoney, 10, 0, INT_MAX},
        {INT_MAX, GetMoney, INT_MAX, 0, INT_MAX},
        {10, GetMoney, -30, 0, -20},  // into debt
        {INT_MIN + 5, GetMoney, -10, 0, INT_MIN},
        {2'100'000'000, LoseMoney, 100'000'000, 0, 2'000'000'000},
        {10, LoseMoney, 30, 0, 0},
        {-20, LoseMoney, 5, 0, 0},  // never below 0
        {INT_MAX - 5, LoseMoney, -10, 0, INT_MAX},
        {2'000'000'000, LoseMoney, INT_MIN, 0, INT_MAX},  // a loss that gains
        {50, PayMoney, 50, -1, 0},
        {49, PayMoney, 50, 0, 49},
        {-20, PayMoney, 0, 0, -20},  // short even of nothing
        {2'100'000'000, PayMoney, 2'050'000'000, -1, 50'000'000},
        {INT_MAX - 5, PayMoney, -10, -1, INT_MAX},
        {10, PayMoney, INT_MIN, -1, INT_MAX},
    };
    std::vector<Step> steps;
    for (const Case& one : cases) {
        // SetMoney ignores negative values, so a case that starts in debt is reached by adding its
        // gold to 0. This also clears what the case before it left.
        steps.emplace_back(Cmd(SetMoney, 0));
        steps.emplace_back(Cmd(GetMoney, one.gold));
        steps.emplace_back(Cmd(one.command, one.amount), one.result);
        steps.emplace_back(Cmd(PartyMoney), one.gold_after);
    }
    expect_steps({}, steps);
}

}  // namespace

}  // namespace quendral
