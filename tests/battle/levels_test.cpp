/*
 * Checks how experience turns into levels, and how levels turn into stats, spells and level MP,
 * followed by two rules on traits and MP savings. The Levels fixture puts one hero into slot 40,
 * and the tests feed it experience in two ways: gain adds an amount and then updates the levels,
 * while assign_hero_exp sets a total and can also lower the level. Results are read from tables
 * shared by slot, such as herostat, heroexp, spelllist and learnmask.
 */
#include "battle/levels.h"

#include <gmock/gmock.h>

#include "battle/hero_rules.h"
#include "data/state/party.h"
#include "support/open_game.h"

namespace quendral {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(ExperienceCurve, RisesToItsCap) {
    // Levels below 0 count as 0. The total for level 4 is the sum of the first four needs, 30 + 41
    // + 54 + 70 = 195, and a total too large for an int stays at INT32_MAX.
    const std::vector<std::pair<int, int>> needs{{-3, 30}, {0, 30},         {1, 41},
                                                 {2, 54},  {3, 70},         {4, 89},
                                                 {5, 112}, {60, 1'000'000}, {INT32_MAX, 1'000'000}};
    for (const auto& [level, need] : needs) EXPECT_EQ(exp_to_next_level(level), need) << level;
    EXPECT_EQ(experience_to_level(INT32_MIN), 0);
    EXPECT_EQ(experience_to_level(4), 195);
    EXPECT_EQ(experience_to_level(101) - experience_to_level(98), 3'000'000);
    EXPECT_EQ(experience_to_level(2'000'000'000), INT32_MAX);
}

// HP, MP and attack all run 10, 13, 16, 19, 23 over levels 0 to 4.
Game game_with_pupil() {
    Game game;
    game.heroes[0].level0 = {{10, 10, 10}};
    game.heroes[0].level99 = {{999, 999, 999}};
    // Each pair is a spell and the level that teaches it; levels do not teach the one with none.
    game.heroes[0].lists[1].spells = {{{20, 1}, {21, 3}, {22, none}, {23, 2}}};
    game.items[1].bonus[Stat::Attack] = 5;
    game.items[1].traits = {Trait::Absorbs};
    return game;
}

class Levels : public testing::Test {
protected:
    static constexpr int slot = 40;

    Levels() {
        partyaddhero(0, slot);
        // Below the maximum of 10, so that a refill shows.
        stats.current = {{1, 2, 3}};
    }
    void gain(int amount) {
        add_hero_exp(slot, amount);
        update_hero_levels(slot, false);
    }
    static auto spells() { return std::span(spelllist[slot][1]).first(4); }

    GameRecords game{game_with_pupil()};
    HeroStats& stats = herostat[slot];
};

TEST_F(Levels, ALevelUpGrowsRefillsAndTeaches) {
    // The extra 100 HP must survive, which shows that a level adds its growth to the maximum: 110
    // + 3 + 3 = 116. The foreign spell 9 keeps its cell although level 2 would teach 23 there.
    stats.maximum[Stat::HP] += 100;
    spelllist[slot][1][3] = 9;
    gain(29);
    EXPECT_EQ(stats.current, (StatRow{{1, 2, 3}}));

    // 29 + 43 = 72 pays 30 and 41 for two levels and leaves 1 towards the next 54.
    gain(43);

    EXPECT_EQ(stats.level, 2);
    EXPECT_EQ(stats.levels_gained, 2);
    EXPECT_THAT(heroexp[slot], FieldsAre(1, 54));
    EXPECT_EQ(stats.maximum, (StatRow{{116, 16, 16}}));
    EXPECT_EQ(stats.current, stats.maximum);
    EXPECT_THAT(levelmp[slot], ElementsAre(2, 1, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(spells(), ElementsAre(20, none, none, 9));
    // A list takes 24 bits of the mask, so cell 0 of list 1 is bit 24.
    EXPECT_EQ(learnmask[slot], 1 << 24);

    // An update without a new level still clears what the last one reported.
    gain(0);
    EXPECT_EQ(stats.levels_gained, 0);
    EXPECT_TRUE(learnmask[slot].none());
}

TEST_F(Levels, GameOptionsWithholdRefillsRepeatBonusesAndCapStats) {
    for (GameOption option : {GameOption::NoHPRefillOnLevelUp, GameOption::NoMPRefillOnLevelUp,
                              GameOption::LevelUpBug}) {
        setgameoption(option, true);
    }
    // Level 2 would bring MP to 16.
    gen[nth(Gen::StatCaps, ordinal(Stat::MP))] = 14;
    equipment[slot][4] = 1;

    gain(71);

    // Attack gets the item's 5 at both levels: 10 + 2 * (3 + 5) = 26. It is also refilled, as the
    // options hold back only HP and MP.
    EXPECT_EQ(stats.maximum, (StatRow{{16, 14, 26}}));
    EXPECT_EQ(stats.current, (StatRow{{1, 2, 26}}));
    EXPECT_EQ(levelmp[slot][0], 1);
}

TEST_F(Levels, Level99IsTheLast) {
    // With 1 already gathered, adding INT32_MAX would overflow a plain int sum.
    gain(1);
    gain(INT32_MAX);
    EXPECT_EQ(stats.level, 99);
    EXPECT_EQ(stats.maximum[Stat::HP], 999);

    const int gathered = heroexp[slot].gathered;
    gain(5);
    EXPECT_EQ(heroexp[slot].gathered, gathered);
}

TEST_F(Levels, SettingExperienceMovesBothWays) {
    // 31 is level 1 and 200 is level 4 with 5 to spare. levels_gained counts from the level before
    // the call, and the two new spells are those of levels 2 and 3.
    assign_hero_exp(slot, 31, true);
    assign_hero_exp(slot, 200, true);
    EXPECT_EQ(stats.levels_gained, 3);
    EXPECT_THAT(heroexp[slot], FieldsAre(5, 89));
    EXPECT_EQ(learnmask[slot].count(), 2);

    // With false, a drop to level 2 leaves spell 21 known, although level 3 teaches it.
    assign_hero_exp(slot, 71, false);
    EXPECT_THAT(spells(), ElementsAre(20, 21, none, 23));

    // With true, the drop to level 1 forgets 21 and puts 20 back without marking it as learned. 22
    // stays because no level teaches it, and 9 because it is not what its cell teaches.
    spelllist[slot][1] = {none, 21, 22, 9};
    assign_hero_exp(slot, 35, true);
    EXPECT_EQ(stats.level, 1);
    EXPECT_EQ(stats.levels_gained, -1);
    EXPECT_THAT(heroexp[slot], FieldsAre(5, 41));
    EXPECT_EQ(stats.maximum, (StatRow{{13, 13, 13}}));
    EXPECT_THAT(spells(), ElementsAre(20, none, 22, 9));
    EXPECT_TRUE(learnmask[slot].none());
}

TEST_F(Levels, EmptySlotsNeitherLiveNorLearn) {
    party[1] = party[2] = 0;
    herostat[0].current[Stat::HP] = herostat[1].current[Stat::HP] = 1;
    EXPECT_EQ(count_living_heroes(), 1);
    add_hero_exp(0, 500);
    EXPECT_EQ(herostat[0].level, 0);
}

TEST(HeroRules, EquipmentLendsItsTraits) {
    GameRecords game(game_with_pupil());
    heroflags[0] = {Trait::WeakTo};
    equipment[0][4] = 1;
    EXPECT_EQ(hero_element_bits(0), (Traits{Trait::WeakTo, Trait::Absorbs}));
}

TEST(HeroRules, MPSavingsAreRoundedDown) {
    // A negative saving does not raise the cost, but one above 100 turns it into a gain: 10 at 200
    // percent gives -10.
    const std::vector<std::array<int, 3>> cases{
        {7, 50, 4}, {10, 0, 10}, {10, 100, 0}, {10, -20, 10}, {10, 200, -10}};
    for (const auto& [cost, saving, paid] : cases) EXPECT_EQ(reduced_mp_cost(cost, saving), paid);
}

}  // namespace
}  // namespace quendral
