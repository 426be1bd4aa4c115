/*
 * Checks how a hero's numbers follow from the level and how party slots are filled, swapped,
 * searched and healed. A hero's state lies in global arrays indexed by slot, such as party,
 * herostat, equipment and levelmp, so a join or a swap has to treat them all alike. Slots 0 to 3
 * are the active party, 4 to 40 the reserve, and an empty slot holds none. The Party tests first
 * load a small game, from which partyaddhero takes its heroes; the search and inn tests write the
 * arrays directly.
 */
#include "data/state/party.h"

#include <gmock/gmock.h>

#include "support/open_game.h"

namespace quendral {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using Kind = BattleMenuEntry::Kind;

TEST(HeroCurves, StatsRunFromLevel0ToLevel99) {
    // The figures fit (0.8 + level / 50) x level x (last - first) / 275.222 + first + 0.1,
    // rounded: level 50 gives 1.8 x 50 x 989 / 275.222 + 10.1 = 333.5, so 334. A level below 0
    // gives 0, and a curve may also fall.
    const std::vector<std::pair<int, int>> cases{{-1, 0}, {0, 10}, {1, 13}, {50, 334}, {99, 999}};
    for (const auto& [level, stat] : cases) EXPECT_EQ(statatlevel(level, 10, 999), stat) << level;
    EXPECT_EQ(statatlevel(50, 100, 0), 67);
}

TEST(HeroCurves, LevelMPIsDealtInRounds) {
    // A hero has level + 1 uses, dealt from the first spell level on in rounds of 1, 2 and so on
    // up to 8, then from 1 again. Level 2 deals 1 + 2 uses, hence 2 and 1; level 35 deals 36, one
    // full set of rounds.
    const std::vector<std::pair<int, std::array<int, 8>>> cases{
        {0, {1}},
        {2, {2, 1}},
        {35, {8, 7, 6, 5, 4, 3, 2, 1}},
        {36, {9, 7, 6, 5, 4, 3, 2, 1}},
        {99, {23, 20, 17, 14, 11, 8, 5, 2}},
        {-5, {}},
    };
    for (const auto& [level, uses] : cases) {
        computelevelmp(40, level);
        EXPECT_EQ(levelmp[40], uses) << level;
    }
    // Here level + 1 is 2147483648, more than a 32-bit int holds. The eighth spell level gets one
    // use in 36, so 59652323.
    computelevelmp(0, INT32_MAX);
    EXPECT_EQ(levelmp[0][7], 59'652'323);
}

Game game_with_mage() {
    Game game;
    game.items[2] = {.weapon_attack = 6, .weapon_picture = 7, .weapon_palette = 8};
    game.items[2].bonus[Stat::HP] = 5;
    // The default level of -1 makes a joining hero take the average level of the active party.
    HeroDef& mage = game.heroes[1] = {"Mage", 1, 2, 3, 4, -1, 2};
    mage.level0[Stat::HP] = 10;
    mage.level99[Stat::HP] = 999;
    mage.traits = {Trait::Absorbs};
    // Each pair is a spell and the level that teaches it: at level 4 the hero knows 10 and 13 but
    // not yet 11, and none means that no level teaches 12.
    mage.lists[1] = {.name = "Black", .spells = {{{10, 4}, {11, 5}, {12, none}, {13, 0}}}};
    mage.lists[3].name = "White";
    game.heroes[2].default_weapon = 1;
    game.heroes[2].level = 7;
    return game;
}

class Party : public testing::Test {
protected:
    GameRecords game{game_with_mage()};
};

TEST_F(Party, AHeroJoinsAsDefinedWithNothingLeftOfTheLastOne) {
    partyaddhero(0, 0, 3);
    partyaddhero(0, 1, 4);
    // Level 90 would show in the average if the reserve counted; 3 and 4 alone give 3.5, rounded
    // to 4.
    partyaddhero(0, 9, 90);
    equipment[2].fill(1);
    spelllist[2][0][0] = 1;
    partylock[2] = true;
    learnmask[2].set();

    partyaddhero(1, 2);

    // Level 4, the active heroes' average: 0.88 x 4 x 989 / 275.222 + 10.1 = 22.7, and the weapon.
    EXPECT_THAT(herostat[2], FieldsAre(StatRow{{28}}, StatRow{{28}}, 4, 0, 7, 8, 1, 2, 3, 4, 2));
    EXPECT_EQ(party[2], 1);
    EXPECT_EQ(heroname[2], "Mage");
    EXPECT_THAT(equipment[2], ElementsAre(2, none, none, none, none));
    EXPECT_EQ(battlemenu[2],
              (BattleMenu{
                  {{Kind::Attack, 6}, {Kind::SpellList, 1}, {Kind::SpellList, 3}, {Kind::Items}}}));
    EXPECT_THAT(std::span(spelllist[2][1]).first(4), ElementsAre(10, none, none, 13));
    EXPECT_EQ(count_list_spells(2, 0), 0);
    EXPECT_EQ(count_list_spells(2, 1), 2);
    EXPECT_THAT(levelmp[2], ElementsAre(3, 2, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(heroexp[2], FieldsAre(0, 89));
    EXPECT_EQ(heroflags[2], Traits{Trait::Absorbs});
    EXPECT_FALSE(partylock[2] || learnmask[2].any());
}

TEST_F(Party, AWeaponWithoutAnAttackStrikesWithAttack0) {
    partyaddhero(2, 0);
    EXPECT_EQ(battlemenu[0], (BattleMenu{{{Kind::Attack, 0}, {Kind::Items}}}));
    EXPECT_EQ(herostat[0].level, 7);
}

TEST_F(Party, EverythingMovesWithASwappedHero) {
    const auto everything = [](int slot) {
        return std::tuple(party[slot], heroname[slot], herostat[slot].maximum, equipment[slot],
                          spelllist[slot], levelmp[slot], battlemenu[slot], heroexp[slot].needed,
                          heroflags[slot], partylock[slot], learnmask[slot]);
    };
    partyaddhero(0, 0);
    partyaddhero(1, 40, 9);
    partylockhero(1, true);
    learnmask[40].set(95);
    const auto before = std::pair(everything(0), everything(40));

    partyswap(0, 40);

    EXPECT_TRUE(std::pair(everything(40), everything(0)) == before);
    // The comparison above would also pass if the lock had never been set.
    EXPECT_TRUE(partylock[0]);
}

TEST_F(Party, TheActivePartyIsNeverLeftEmpty) {
    party[2] = 0;
    party[7] = 1;

    // Hero 0 goes to reserve slot 40, and as nobody is left active, hero 1 comes in from slot 7.
    partyswapout(0);
    EXPECT_EQ(party[40], 0);
    EXPECT_EQ(party[0], 1);

    partyremovehero(1);
    EXPECT_EQ(party[0], 0);
    partyremovehero(0);
    EXPECT_EQ(party[0], 0);
    EXPECT_EQ(partycount(0, 40), 1);
}

TEST_F(Party, TheLastCopyOfAHeroIsSwappedIntoTheFirstGap) {
    party[0] = party[2] = party[3] = 0;
    party[5] = party[9] = 1;
    // Copies are looked for from the back, so slot 9 fills the gap at 1. The second call finds no
    // gap and changes nothing.
    partyswapin(1);
    partyswapin(1);
    EXPECT_THAT((std::array{party[1], party[5], party[9]}), ElementsAre(1, 1, none));
}

TEST(PartySearch, RanksSkipEmptySlotsAndTheReserve) {
    party[1] = 7;
    party[3] = 5;
    party[4] = 6;
    party[20] = 7;
    EXPECT_THAT((std::array{slot_at_rank(-1), slot_at_rank(0), slot_at_rank(1), slot_at_rank(2)}),
                ElementsAre(none, 1, 3, none));
    EXPECT_EQ(hero_at_rank(1), 5);
    EXPECT_EQ(rank_of_hero(5), 1);
    EXPECT_EQ(rank_of_hero(6), none);
    EXPECT_EQ(partyfind(7), 1);
    EXPECT_EQ(partyfind(none), none);
    // This search runs down from 40 to 4, so it meets the hero in 20 before the one in 4.
    EXPECT_EQ(partyfindany(40, 4), 20);
    EXPECT_EQ(partyfindempty(3, 40), 5);
}

TEST(PartyHealth, TheInnWakesTheDeadUnlessTheGameSaysOtherwise) {
    for (int slot : {0, 1, 4}) {
        party[slot] = 0;
        herostat[slot].maximum = {{50, 20}};
    }
    herostat[1].current[Stat::HP] = 1;

    setgameoption(GameOption::InnsSkipDead, true);
    restoreparty();
    // A current HP of 0 counts as dead, so slot 0 gets back neither its stats nor its level MP.
    EXPECT_EQ(herostat[0].current, StatRow{});
    EXPECT_EQ(levelmp[0][0], 0);
    EXPECT_EQ(herostat[1].current, (StatRow{{50, 20}}));
    EXPECT_EQ(levelmp[1][0], 1);

    setgameoption(GameOption::InnsSkipDead, false);
    restoreparty();
    EXPECT_EQ(herostat[0].current, (StatRow{{50, 20}}));
    // Slot 4 is in the reserve, which an inn does not restore.
    EXPECT_EQ(herostat[4].current, StatRow{});
}

TEST(PartyHealth, WipedWhenNoActiveHeroLives) {
    party[4] = 0;
    EXPECT_TRUE(partywiped());
    party[3] = 0;
    EXPECT_FALSE(partywiped()) << "a hero without maximum HP cannot die";
    herostat[3].maximum[Stat::HP] = 1;
    EXPECT_TRUE(partywiped());
    herostat[3].current[Stat::HP] = 1;
    EXPECT_FALSE(partywiped());
}

}  // namespace
}  // namespace quendral
