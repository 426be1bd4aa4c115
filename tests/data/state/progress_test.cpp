// The inventory, the tags and the clock.
#include <gmock/gmock.h>

#include "core/io/paths.h"
#include "data/state/auto_tags.h"
#include "data/state/current_map.h"
#include "data/state/inventory.h"
#include "data/state/new_game.h"
#include "data/state/play_time.h"
#include "data/state/tags.h"
#include "data/state/trail.h"
#include "support/headless.h"
#include "support/open_game.h"

namespace quendral {
namespace {

using testing::Each;
using testing::ElementsAre;

std::vector<int> counts(int slots) {
    std::vector<int> all;
    for (int slot = 0; slot < slots; ++slot) {
        // An unused slot counts as 0, whatever count it still holds.
        all.push_back(inventory[slot].used ? inventory[slot].count : 0);
    }
    return all;
}

std::vector<int> set_tags() {
    std::vector<int> numbers;
    for (int number = 0; number < tag_count; ++number) {
        if (tag.has(number)) numbers.push_back(number);
    }
    return numbers;
}

TEST(Inventory, StacksAreToppedUpFirstAndEmptiedFromTheFront) {
    GameRecords game;
    inventory[1] = {true, 5, 1};
    inventory[3] = {true, 0, 90};
    inventory[4] = {true, 0, 99};

    // Slot 3 takes 9 to reach 99, then the free slots 0 and 2 take 99 and the last 42. The total
    // is 99 + 42 + 99 + 99 = 339.
    additem(0, 150);
    EXPECT_THAT(counts(6), ElementsAre(99, 1, 42, 99, 99, 0));
    EXPECT_EQ(itemcount(0), 339);

    // 99 come from slot 0 and the other 35 from slot 2, which keeps 7; the full stacks behind them
    // stay.
    removeitem(0, 134);
    EXPECT_THAT(counts(6), ElementsAre(0, 1, 7, 99, 99, 0));
    EXPECT_EQ(inventory[0].text, "           ");
    EXPECT_EQ(inventory[2].text, "Sword   \x01 7");

    // The result tells whether the slot is now empty: slot 2 goes from 7 to 6, slot 1 from 1 to 0.
    EXPECT_FALSE(takefromslot(2));
    EXPECT_TRUE(takefromslot(1));
    additem(0, -3);
    removeitem(0, -3);
    EXPECT_THAT(counts(6), ElementsAre(0, 0, 6, 99, 99, 0));

    // All 198 slots fill up, slot 1 included now that it is empty, and the rest is dropped.
    additem(0, INT32_MAX);
    EXPECT_EQ(itemcount(0), 198 * 99);
}

TEST(Inventory, GoldStopsAtItsLimits) {
    gold = 1'900'000'000;
    // 1900000000 + INT32_MAX does not fit a 32-bit int, so the sum has to stop at the limit
    // without wrapping round.
    changegold(INT32_MAX);
    EXPECT_EQ(gold, 2'000'000'000);
    changegold(INT32_MIN);
    EXPECT_EQ(gold, 0);
}

TEST(Tags, ConditionsAndReservedNumbers) {
    // A positive number sets a tag and a negative one clears it. Tags 0 and 1 stay off, 2048 is
    // past the last tag, and INT32_MIN has no positive counterpart in 32 bits.
    for (int change : {0, 1, 5, 6, -6, 2047, 2048, INT32_MIN}) changetag(change);
    EXPECT_THAT(set_tags(), ElementsAre(5, 2047));

    tag.set(1);  // as the tag viewer can
    // Both fallbacks have to give the same answers for usable tag numbers. Condition 1 fails and
    // -1 holds even though tag 1 is set.
    for (bool fallback : {false, true}) {
        for (int holds : {5, -6, -1, 2047}) EXPECT_TRUE(tagcondition(holds, fallback)) << holds;
        for (int fails : {-5, 6, 1}) EXPECT_FALSE(tagcondition(fails, fallback)) << fails;
        // A condition of 0 or with a tag number out of range returns the caller's fallback.
        for (int open : {0, 2048, -2048, INT32_MIN}) {
            EXPECT_EQ(tagcondition(open, fallback), fallback);
        }
    }
}

TEST(Tags, NPCsAppearByBothConditionsUntilUsedUp) {
    npc[299].kind = 35;
    npctype[35][NPCField::AppearCondition1] = 5;
    npctype[35][NPCField::AppearCondition2] = -6;
    // One-time use 3 is tracked by tag 1000 + 3, so setting 1003 hides the NPC although both
    // conditions still hold.
    npctype[35][NPCField::OneTimeUse] = 3;
    const std::vector<std::pair<int, bool>> steps{
        {0, false}, {5, true}, {6, false}, {-6, true}, {1003, false}};
    for (const auto& [change, visible] : steps) {
        changetag(change);
        refresh_npc_visibility();
        EXPECT_EQ(npc[299].visible(), visible) << change;
    }
}

TEST(AutoTags, HeroTagsFollowThePartyUpToTheLastHero) {
    Game built;
    // The four tags stand, in order, for being in the party, alive, the leader and active.
    built.heroes[0].tags = {10, 11, 12, 13};
    built.heroes[1].tags = {20, 21, 22, 23};
    built.heroes[2].tags = {30, 31, 32, 33};
    GameRecords game(built);
    std::filesystem::resize_file(lumpfile(".dt0"), 2 * 636 + 602);  // up to the last field
    buildtagtables();
    party[1] = 2;
    party[3] = 0;
    party[4] = 1;
    herostat[3].current[Stat::HP] = herostat[4].current[Stat::HP] = 1;

    setherotags();
    // Hero 2 leads from slot 1, the first one occupied, but has no HP, so 31 stays off. Hero 1 is
    // in the reserve and gets only 20 and 21.
    EXPECT_THAT(set_tags(), ElementsAre(10, 11, 13, 20, 21, 30, 32, 33));

    party[1] = party[4] = none;
    setherotags();
    EXPECT_THAT(set_tags(), ElementsAre(10, 11, 12, 13));
}

TEST(AutoTags, ASharedTagEndsAsTheLaterHeroDecides) {
    Game built;
    built.heroes[0].tags.joined = built.heroes[70].tags.joined = 10;
    GameRecords game(built);
    buildtagtables();
    // The higher number writes last: with hero 70 in the party, hero 0 clears tag 10 and 70 sets
    // it again; with hero 0, it is 70 that clears it.
    for (int hero : {70, 0}) {
        party[0] = hero;
        setherotags();
        EXPECT_EQ(tag.has(10), hero == 70);
    }
}

TEST(AutoTags, ItemTagsFollowInventoryAndEquipment) {
    Game built;
    built.items[0].tags = {10, 11, 12, 13};
    built.items[1].tags = {20, 21, 22, 23};
    built.items[299].tags = {30, 31, 32, 33};
    GameRecords game(built);
    buildtagtables();
    equipment[3][4] = 0;
    // Item 5000 is out of range and has to be passed over. Slot 4 is in the reserve, so item 1
    // gets its equipped tag 22 but not 23, which needs an active hero.
    equipment[4] = {1, 5000, none, none, none};
    additem(299, 1);

    setitemtags();
    EXPECT_THAT(set_tags(), ElementsAre(10, 12, 13, 20, 22, 30, 31));

    removeitem(299, 1);
    equipment[3] = no_equipment;
    setitemtags();
    EXPECT_THAT(set_tags(), ElementsAre(20, 22));
}

std::array<int, 4> clock_after(int milliseconds) {
    headless::advance_clock(milliseconds);
    tickplaytime();
    return {gen[Gen::Days], gen[Gen::Hours], gen[Gen::Minutes], gen[Gen::Seconds]};
}

TEST(PlayTime, AdvancesASecondAtMostAndCarries) {
    // The result is dropped; the call gives the later ticks a starting point to measure from.
    clock_after(1000);
    gen[Gen::Hours] = 23;
    gen[Gen::Minutes] = 59;
    gen[Gen::Seconds] = 58;
    EXPECT_THAT(clock_after(5000), ElementsAre(0, 23, 59, 59));
    EXPECT_THAT(clock_after(0), ElementsAre(0, 23, 59, 59));
    EXPECT_THAT(clock_after(1000), ElementsAre(1, 0, 0, 0));

    gen[Gen::Minutes] = 2'000'000'001;
    // 2000000001 minutes carry into 33333333 hours and 21 minutes, then into 1388888 days and 21
    // hours, and the days stop at 32767.
    EXPECT_THAT(clock_after(1000), ElementsAre(32767, 21, 21, 1));
}

TEST(PlayTime, TextLeavesOutWhatIsZero) {
    Game built;
    built.strings[155] = "suns";
    GameRecords game(built);
    EXPECT_EQ(playtimetext(0, 1, 2), "1 hour 2 minutes ");
    EXPECT_EQ(playtimetext(3, 0, 1), "3 suns 1 minute ");
    EXPECT_EQ(playtimetext(0, -1, 0), "");
}

TEST(NewGame, StartsWhereTheGameSays) {
    gen[Gen::StartGold] = 50;
    gen[Gen::StartX] = 3;
    gen[Gen::StartY] = 7;
    inventory[197] = {true, 0, 1};

    initnewgame();

    EXPECT_EQ(gold, 50);
    EXPECT_EQ(itemcount(0), 0);
    // Trail positions are in pixels, 20 to a tile: 3 x 20 = 60 and 7 x 20 = 140. Every entry
    // starts on the hero's tile.
    EXPECT_THAT(trailx, Each(60));
    EXPECT_THAT(traily, Each(140));
    EXPECT_THAT(traildir, Each(Direction::Down));
    EXPECT_THAT(herospeed, Each(4));
}

}  // namespace
}  // namespace quendral
