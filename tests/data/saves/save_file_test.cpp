/*
 * Checks the save file word by word, and what loading makes of good, old, short and random slots.
 * play_a_while puts known values into the shared state and played_slot spells out the words they
 * must become; the writer is held to these first, and the loader is then judged by saving what it
 * loaded. Other tests lay down slots by hand with slot_with. The last tests run three ways of
 * changing a slot in a child process that gets killed, or against a limit on file size, and
 * require the old bytes to remain.
 */
#include "data/saves/save_file.h"

#include <csignal>
#include <cstddef>
#include <filesystem>
#include <map>
#include <random>

#include <gmock/gmock.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/io/paths.h"
#include "data/state/camera_position.h"
#include "data/state/current_map.h"
#include "data/state/inventory.h"
#include "data/state/new_game.h"
#include "data/state/ride.h"
#include "data/state/script_memory.h"
#include "data/state/shop_stock.h"
#include "data/state/tags.h"
#include "data/state/trail.h"
#include "support/driver.h"
#include "support/open_game.h"
#include "support/sandbox.h"
#include "support/screen.h"

namespace quendral {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Kind = BattleMenuEntry::Kind;

constexpr int slot_size = 30000;  // words
constexpr int b = 15000;          // where the second record starts

// Map 1's offset makes saved places differ from those in memory. Item 299 has a number that does
// not fit in a byte, and hero 1's looks are what old slots are completed from.
Game game_with_offset_map() {
    Game game;
    game.maps[1].def[MapField::SaveOffsetX] = 2;
    game.maps[1].def[MapField::SaveOffsetY] = 1;
    game.items[299].name = "Potion";
    game.heroes[1] = {.battle_picture = 3,
                      .battle_palette = 4,
                      .walker_picture = 5,
                      .walker_palette = 6,
                      .default_weapon = 7,
                      .traits = {Trait::Absorbs}};
    return game;
}

class Saves : public testing::Test {
protected:
    GameRecords game{game_with_offset_map()};
};

// A slot of the current format, zero but for the words given.
std::vector<int> slot_with(const std::map<int, std::vector<int>>& runs) {
    std::vector<int> words(slot_size);
    words[0] = 3;
    for (const auto& [start, run] : runs) std::ranges::copy(run, words.begin() + start);
    return words;
}

// Something at both ends of every table.
void play_a_while() {
    for (int rank = 0; rank < 4; ++rank) {
        // A follower stands five points of the trail behind the one before, so four heroes take
        // points 0, 5, 10 and 15.
        trailx[5 * rank] = 100 + rank;
        traily[5 * rank] = 60 + rank;
        traildir[5 * rank] = nth(Direction::Up, 3 - rank);
    }
    camerax = 11;
    cameray = -12;
    gold = 1234;
    gen[Gen::Days] = 9;
    npc[0] = {.x = 100, .y = 60, .kind = 0};
    npc[299] = {100, 60, 4, -8, 35, true, Direction::Left, 2};
    // Tags are bits from word 2636 on. Tag 2 gives the 4 there, and tag 2031 is bit 15 of word
    // 126, which is 2762 and reads as -32768.
    for (int number : {2, 2031}) settag(number, true);

    party[0] = 0;
    party[40] = 1;
    heroname[0] = "\xE9va";
    heroname[40] = "Seventeen letters";
    herostat[0].current[Stat::HP] = -5;
    // A hero has 28 words, so number 40 starts at 3305 + 40 * 28 = 4425: twelve current stats,
    // then 21 and 23, twelve maximums, then 22 and 24. The looks go to a later block, with the
    // default weapon stored plus one.
    herostat[40] = {{}, {}, 21, 22, 23, 24, 25, 26, 27, 28, 29};
    herostat[40].maximum[Stat::ExtraHits] = 20;
    // One word holds both kind and number: attack 6 is stored as 7, spell list 3 as -(3 + 1) = -4,
    // and the items entry as -10.
    battlemenu[40] = {{{Kind::Attack, 6}, {Kind::SpellList, 3}, {}, {}, {}, {Kind::Items}}};
    spelllist[0][1][0] = 0;
    spelllist[40][3][23] = 8;
    levelmp[40][7] = 5;
    // Experience is kept as text, 26 words to a value and two values to a hero, so hero 40's are
    // at 11207 and 11233.
    heroexp[40] = {-70, 1'000'000};
    equipment[0][0] = 0;
    equipment[40][4] = 299;
    // One bit for each place in the party: 40 is bit 8 of the third word, hence 256.
    partylock[40] = true;
    heroflags[40].words = {1, 0, 0, 0, 0x8000};

    // The packed block has one word to a slot, the count in the high byte and the item plus one in
    // the low. Item 299 becomes 300 - 256 = 44 there and item 255 becomes 0, so the pairs written
    // elsewhere are needed to tell them apart.
    inventory[0] = {true, 299, 7};
    inventory[99] = {true, 0, 1};
    inventory[197] = {true, 255, 99};
    refreshinventorytext();
    shopstock[0][1] = -1;
    shopstock[99][49] = 6;
    // A global is split in two words: 98304 is 0x18000, stored as -32768 and 1. For globals 0 to
    // 1024 the low and high halves lie in separate tables; from 1025 on they lie side by side.
    global[0] = 98304;
    global[1024] = -1;
    global[1025] = INT32_MIN;
    global[4095] = INT32_MAX;
    ride = {true, 299, {RidePhase::Sinking}, 4, {.speed = 5, .riding_tag = 30, .elevation = 16}};
    ride.vehicle.unread = 77;
    ride.unused = {1, 2, 3, -4};
}

// The slot of that state, on map 1 with 77 steps to the next battle.
std::vector<int> played_slot() {
    // The hero's place is stored less the map's offset in tiles: 100 - 2 * 20 = 60 and 60 - 20 =
    // 40. Gold is text, one character to a word, with a space where a minus would stand. Heroes,
    // items and spells are stored plus one, so that 0 means none. A word of 4444 says that the
    // block beside it was written.
    auto words = slot_with({
        {1, {1, 60, 40, 3, 77, 0, 11, -12, ' ', '1', '2', '3', '4'}},
        {2636, {4}},
        {2762, {-32768, 1}},
        {2803, {2}},
        {3305, {-5}},
        {4437, {21, 23}},
        {4450, {20, 22, 24}},
        {4693, {7, -4, 0, 0, 0, -10}},
        {4724, {1}},
        {8797, {9}},
        {9126, {5}},
        {11259, {0xE9, 'v', 'a'}},
        {11939,
         {'S', 'e', 'v', 'e', 'n', 't', 'e', 'e', 'n', ' ', 'l', 'e', 't', 't', 'e', 'r', 's'}},
        {11956, {1, 0, 0, 7 * 256 + 44}},
        {12058, {256 + 1}},
        {12156, {99 * 256}},
        {14595, {1}},
        {14799, {300}},
        {b + 1, {-1}},
        {b + 4999, {6, 0, 0, 256, 0, 61, 41, 2, 62, 42, 1, 63, 43, 0, -32768}},
        {b + 6037, {-1, -1, 1, 2, 3, -4, 299, 4, 4, 5, 0, 77, 0, 0, 0, 30}},
        {b + 6059, {16, 4444}},
        {b + 6301, {25, 26, 30, 27, 28, 0, 4444}},
        {b + 6508, {1, 0, 0, 0, -32768, 1}},
        {b + 7537, {-1, 0, -32768}},
        {b + 13678, {-1, 32767, 4444}},
    });
    const auto put = [&](int start, const auto& run) { std::ranges::copy(run, &words[start]); };
    using namespace std::string_view_literals;

    put(34, std::span(gen.values).first(105));
    // Unused NPCs at 0, 0 have the offset taken off too, so x is -2 and y is -1 all down their
    // columns.
    std::fill_n(&words[535], 300, -2);
    std::fill_n(&words[835], 300, -1);
    for (int column = 0; column < 7; ++column) {
        // NPCs are stored by field, 300 words to each, so number 0 is at 535 and number 299 at
        // 834. Here the offset counts as a bare number, not in tiles: 100 - 2 = 98. The last one's
        // sixth field makes its kind -(35 + 1) = -36.
        words[535 + 300 * column] = std::array{98, 59, 1, 0, 0, 0, 0}[column];
        words[834 + 300 * column] = std::array{98, 59, -36, 3, 2, 4, -8}[column];
    }
    for (int value = 0; value < 80; ++value) put(9127 + 26 * value, " 0"sv);
    put(11207, "-70"sv);
    put(11233, " 1000000"sv);
    for (int slot = 0; slot < 198; ++slot) {
        put(12195 + 12 * slot, "           "sv);
        // An empty slot has -1 as its item. The first 100 pairs fill the end of the first record,
        // and the other 98 lie near the end of the second.
        words[slot < 100 ? 14800 + 2 * slot : b + 13681 + 2 * (slot - 100)] = -1;
    }
    put(12195, "Potion  \x01 7"sv);
    put(13383, "Sword   \x01 1"sv);
    // The literal is split because a hex escape takes in the hex digits that follow it, here the
    // 99.
    put(14559,
        "        \x01"
        "99"sv);
    put(14800, std::array{299, 7});
    put(14998, std::array{0, 1});
    put(b + 13875, std::array{255, 99});
    return words;
}

void expect_slot(int slot, const std::vector<int>& expected) {
    const std::vector<int> file = read_words(savefile);
    // The length is checked first, as the loop would otherwise read past the end of a short file.
    ASSERT_GE(file.size(), (slot + 1) * slot_size);
    for (int word = 0; word < slot_size; ++word) {
        EXPECT_EQ(file[slot * slot_size + word], expected[word]) << "word " << word;
    }
}

TEST_F(Saves, EveryWordIsInItsPlace) {
    play_a_while();
    // Slots have no room for this tag: its bit would fall in word 2763, which holds the first hero
    // of the party.
    settag(2032, true);
    gen[Gen::LastSong] = 8;
    // A name has 17 places, which "Seventeen letters" fills exactly, so the addition must be cut
    // off.
    heroname[40] += " and more";

    ASSERT_TRUE(SaveGameSlot(2, {.map = 1, .battle_countdown = 77}));

    expect_slot(2, played_slot());
    // Three slots of 60,000 bytes: writing slot 2 to a new file also makes room for 0 and 1.
    EXPECT_EQ(std::filesystem::file_size(savefile), 180000);
}

// With the writer pinned above, saving again shows all that was loaded.
TEST_F(Saves, LoadingRestoresEverything) {
    std::vector<int> words = played_slot();
    // played_slot copies gen as it is now, before any play, so the days are put in by hand.
    words[85] = 9;
    write_words(savefile, words);

    const auto where = LoadGameSlot(0);

    ASSERT_TRUE(where);
    EXPECT_EQ(trailx[0], 100);
    EXPECT_EQ(global[0], 98304);
    ASSERT_TRUE(SaveGameSlot(quick_save_slot, *where));
    expect_slot(quick_save_slot, words);
    expect_slot(0, words);
}

TEST_F(Saves, AFullInventoryKeepsItsItems) {
    // Items 102 to 299 with counts from 1 to 99. Those past 254 do not fit the packed block, so
    // this passes just because the pairs are read.
    for (int slot = 0; slot < 198; ++slot) inventory[slot] = {true, 102 + slot, 1 + slot / 2};
    ASSERT_TRUE(SaveGameSlot(0, {}));
    ClearInventory(inventory);

    ASSERT_TRUE(LoadGameSlot(0));

    for (int slot = 0; slot < 198; ++slot) EXPECT_EQ(itemcount(102 + slot), 1 + slot / 2) << slot;
    EXPECT_EQ(inventory[197].text,
              "Potion  \x01"
              "99");
}

TEST_F(Saves, OnlyWhatPlayChangesIsTakenFromTheGeneralData) {
    const GeneralData as_built = gen;
    // The 501 words end right before the NPCs at 535, and the expected ranges show which of them
    // loading may use.
    write_words(savefile, slot_with({{34, std::vector<int>(501, 7777)}}));
    // Not among the words taken from a slot, so loading must bring back the value the game was
    // built with.
    gen[Gen::BackdropCount] = 50;

    ASSERT_TRUE(LoadGameSlot(0));

    for (int word = 0; word < general_words; ++word) {
        const bool taken =
            word == 42 || inrange(word, 44, 54) || inrange(word, 57, 58) || inrange(word, 60, 76);
        EXPECT_EQ(gen.values[word], taken ? 7777 : as_built.values[word]) << word;
    }
}

TEST_F(Saves, ASlotWithoutTheLaterPairsTakesThemFromThePackedBlock) {
    // Word 11956 makes the first 100 pairs count, but there is no 4444 before the later ones. Slot
    // 100 thus comes from the packed 3 * 256 + 6, item 5 three times. The 8s right after pair 99
    // must not be taken for its pair, and a count of 0 leaves slot 1 empty.
    write_words(savefile, slot_with({{11956, {1, 0, 0, 7 * 256 + 44}},
                                     {12059, {3 * 256 + 6}},
                                     {12156, {99 * 256 + 255}},
                                     {14800, {299, 7, 4, 0}},
                                     {b, {8, 8}}}));
    ASSERT_TRUE(LoadGameSlot(0));
    EXPECT_EQ(itemcount(299), 7);
    EXPECT_FALSE(inventory[1].used);
    EXPECT_EQ(inventory[100].item, 5);
    EXPECT_EQ(inventory[100].count, 3);
    EXPECT_EQ(itemcount(254), 99);
}

TEST_F(Saves, AnOldSlotIsCompletedFromTheHeroDefinitions) {
    // Format 2 with hero 1 in the second place. Word 11956 is zero, so the pair of 9s is ignored
    // and the packed word gives two of item 0.
    write_words(savefile,
                slot_with({{0, {2}}, {2764, {2}}, {11959, {2 * 256 + 1}}, {14800, {9, 9}}}));

    ASSERT_TRUE(LoadGameSlot(0));

    EXPECT_EQ(inventory[0].text, "Sword   \x01 2");
    const HeroStats& stats = herostat[1];
    EXPECT_THAT((std::array{stats.battle_picture, stats.battle_palette, stats.walker_picture,
                            stats.walker_palette, stats.default_weapon}),
                ElementsAre(3, 4, 5, 6, 7));
    EXPECT_EQ(heroflags[1], Traits{Trait::Absorbs});
    EXPECT_EQ(gen[Gen::FormatVersion], 6);
    // An old slot can be loaded although it does not count as used.
    EXPECT_FALSE(saveslotused(0));
}

TEST_F(Saves, AnUnusableSlotIsRefusedAndChangesNothing) {
    std::vector<int> cut = slot_with({});
    cut.pop_back();
    const std::vector<std::pair<std::vector<int>, std::string>> cases{
        {{}, "is empty"},
        {slot_with({{0, {4}}}), "has an unknown format"},
        {cut, "is cut short"},
        {slot_with({{1, {2}}}), "is on a map the game lacks"},
        {slot_with({{1, {-1}}}), "is on a map the game lacks"},
    };
    // Values that a partly loaded slot would replace; they are looked at again after the refusals.
    gold = 5;
    gen[Gen::Days] = 9;
    for (const auto& [words, reason] : cases) {
        write_words(savefile, words);
        clear_log();
        EXPECT_FALSE(canloadslot(0));
        EXPECT_THAT(log_lines(), ElementsAre("LoadGameSlot: slot 0 " + reason));
        EXPECT_FALSE(LoadGameSlot(0));
    }
    EXPECT_FALSE(LoadGameSlot(-1));
    EXPECT_EQ(gold, 5);
    EXPECT_EQ(gen[Gen::Days], 9);
}

TEST_F(Saves, ASlotCutShortStaysUnusableWhenTheFileGrows) {
    std::vector<int> file = slot_with({});
    // Slot 1 begins with a valid format and map but stops after three words.
    file.insert(file.end(), {3, 1, 60});
    write_words(savefile, file);
    SaveSlotGlobals(1, 0, 1024);
    EXPECT_FALSE(canloadslot(1));

    // Writing slot 2 makes the file long enough for slot 1, whose missing words would then read as
    // zeros. It must still be refused.
    ASSERT_TRUE(SaveGameSlot(2, {}));

    EXPECT_THAT((std::array{canloadslot(0), canloadslot(1), canloadslot(2)}),
                ElementsAre(true, false, true));
}

TEST_F(Saves, LoadingGoesOnWithoutTheGeneralData) {
    ASSERT_TRUE(SaveGameSlot(0, {}));
    std::filesystem::remove(lumpfile(".gen"));
    gen[Gen::StartGold] = 5;

    // The error waits for a key, so loading runs under the driver. After Space it goes on with the
    // general data already in memory.
    Driver d([] { EXPECT_TRUE(LoadGameSlot(0)); });
    EXPECT_THAT(log_lines(), Contains("fatal error:General data is missing from " + lumpprefix));
    d.tap(Key::Space);

    EXPECT_TRUE(d.finished());
    EXPECT_EQ(gen[Gen::StartGold], 5);
}

TEST_F(Saves, NoiseLoadsAsAStateThatIsSafeToIndexWith) {
    std::mt19937 random(1);
    std::vector<int> words(slot_size);
    // Shifting by 0 to 15 bits mixes small numbers with large ones of either sign, and the fixed
    // seed gives the same noise on each run.
    for (int& word : words) word = static_cast<std::int16_t>(random()) >> random() % 16;
    // These words get the noise past the first checks: a known format, an existing map and pairs
    // that count. The ride is set to active on NPC 300, one past the last, so it has to be
    // dropped.
    words[0] = 3;
    words[1] = 0;
    words[11956] = 1;
    words[b + 6038] = -1;
    words[b + 6043] = 300;
    write_words(savefile, words);

    ASSERT_TRUE(LoadGameSlot(0));

    EXPECT_FALSE(ride.riding);
    for (const NPCInst& one : npc) {
        EXPECT_TRUE(inrange(one.kind, none, 35) && inrange(one.frame, 0, 3) &&
                    inrange(ordinal(one.direction), 0, 3));
    }
    for (const InventorySlot& slot : inventory) {
        EXPECT_TRUE(!slot.used || (slot.item >= 0 && inrange(slot.count, 1, 99)));
    }
    for (const BattleMenu& menu : battlemenu) {
        for (const auto& [kind, id] : menu) {
            EXPECT_TRUE(kind != Kind::SpellList || inrange(id, 0, 3));
        }
    }
    EXPECT_EQ(std::ranges::min(party), none);
}

TEST_F(Saves, PreviewShowsTheFirstActiveHero) {
    // The first place in the party is empty, so the leader is the second, hero 1. Level and name
    // are looked up by place: 3305 + 28 + 12 and 11259 + 17. The 255 and -3 in the name are left
    // out, as is the '!' in its last place.
    auto words = slot_with({{1, {1}},
                            {85, {4, 5, 6}},
                            {2764, {2, 0, 1}},
                            {3305 + 28 + 12, {31}},
                            {11276, {'A', 255, -3, 'l'}},
                            {11292, {'!'}},
                            {b + 6067, {8, 9}}});
    write_words(savefile, words);

    const SlotPreview preview = LoadSlotPreview(0).value();
    EXPECT_EQ(preview.leader_name, "Al");
    EXPECT_EQ(preview.leader_level, 31);
    EXPECT_THAT((std::array{preview.map, preview.days, preview.hours, preview.minutes}),
                ElementsAre(1, 4, 5, 6));
    EXPECT_EQ(preview.heroes[0].id, none);
    EXPECT_THAT(preview.heroes[1], testing::FieldsAre(1, 3, 4));
    EXPECT_FALSE(LoadSlotPreview(1));

    // With this mark the looks stored in the slot, 8 and 9, replace those of the hero's
    // definition, 3 and 4.
    words[b + 6060] = 4444;
    write_words(savefile, words);
    EXPECT_THAT(LoadSlotPreview(0).value().heroes[1], testing::FieldsAre(1, 8, 9));
}

TEST_F(Saves, GlobalsGoToAndFromASlotAlone) {
    global[5] = 1;
    // Reading from a file that does not exist gives zeros and must not create it.
    LoadSlotGlobals(1, 5, 5);
    EXPECT_EQ(global[5], 0);
    EXPECT_FALSE(std::filesystem::exists(savefile));

    write_words(savefile, played_slot());
    global.fill(-98304);
    SaveSlotGlobals(0, 5, 5);
    // This makes room for slot 1 but leaves its format word zero, so the slot holds globals
    // without counting as used.
    SaveSlotGlobals(1, 1024, 1024);
    std::vector<int> expected = played_slot();
    // The places are given in bytes. -98304 is 0xFFFE8000, so the halves are -32768 and -2.
    expected[40026 / 2 + 5] = -32768;
    expected[43026 / 2 + 5] = -2;
    expect_slot(0, expected);
    EXPECT_FALSE(saveslotused(1));

    global.fill(7);
    // Just 4 and 5 are read; the 7s on either side show that the range is kept to.
    LoadSlotGlobals(0, 4, 5);
    LoadSlotGlobals(1, 1024, 1024);
    EXPECT_THAT(std::span(global).subspan(3, 4), ElementsAre(7, 0, -98304, 7));
    EXPECT_EQ(global[1024], -98304);
}

TEST_F(Saves, ErasingClearsOnlyTheFormatWord) {
    erase_save_slot(0);
    EXPECT_FALSE(std::filesystem::exists(savefile));
    for (int slot : {0, 3, 4}) ASSERT_TRUE(SaveGameSlot(slot, {}));
    // Slot 4 is written too but is not among those counted, so erasing slot 3 below leaves one.
    EXPECT_EQ(count_used_saves(), 2);
    std::vector<int> expected = read_words(savefile);

    erase_save_slot(3);
    // Slot 5 lies past the end of the file, and erasing it must not lengthen the file.
    erase_save_slot(5);

    expected[3 * slot_size] = 0;
    EXPECT_TRUE(read_words(savefile) == expected);
    EXPECT_EQ(count_used_saves(), 1);
}

TEST_F(Saves, ResetClearsAllThatASlotHolds) {
    ASSERT_TRUE(SaveGameSlot(0, {}));
    const std::vector<int> blank = read_words(savefile);
    play_a_while();
    settag(2032, true);
    strslot[31] = {.text = "Score", .x = 4};
    write_text(tempdir + "map0_t.tmp", "");

    resetgamestate();

    // The followers' places and the heroes' traits are set anew by whatever starts next.
    for (int point : {5, 10, 15}) {
        trailx[point] = traily[point] = 0;
        traildir[point] = Direction::Up;
    }
    heroflags.fill({});
    ASSERT_TRUE(SaveGameSlot(0, {}));
    expect_slot(0, blank);
    // Tags past 2031 are not in a slot, and resetting leaves them set.
    EXPECT_TRUE(tag.has(2032));
    EXPECT_THAT(strslot[31], testing::FieldsAre("", 0, 0, 15, 0, Flags<StringStyle>{}));
    EXPECT_FALSE(std::filesystem::exists(tempdir + "map0_t.tmp"));
}

TEST_F(Saves, TwoPlayersAtOnceLoseNoneOfEachOthersSlots) {
    constexpr int slots = 32;
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    // The child writes the even slots and the parent the odd ones. Each save must keep what the
    // other process has just written, or some slots would be missing at the end.
    for (int slot = other == 0 ? 0 : 1; slot < slots; slot += 2) SaveGameSlot(slot, {});
    // Leaves without running destructors or the rest of the tests, which belong to the parent
    // along with the sandbox.
    if (other == 0) _exit(0);
    waitpid(other, nullptr, 0);
    for (int slot = 0; slot < slots; ++slot) EXPECT_TRUE(saveslotused(slot)) << slot;
}

void limit(int resource, rlim_t most) {
    rlimit bounds{};
    getrlimit(resource, &bounds);
    // Just the soft limit changes; the hard one is written back as it was read.
    bounds.rlim_cur = most;
    setrlimit(resource, &bounds);
}

// From now on the kernel kills this process when it makes that system call.
void die_at(unsigned call) {
    // The filter loads the number of the system call and compares it. On a match it goes on to the
    // kill, otherwise it skips one rule and allows the call. Filters add up, so die_at can be used
    // for several calls.
    std::array<sock_filter, 4> rules{{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_THREAD),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    }};
    const sock_fprog program{rules.size(), rules.data()};
    // Without this the kernel refuses a filter from a process that lacks privileges.
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program);
}

class InterruptedSaves : public Saves, public testing::WithParamInterface<void (*)()> {
protected:
    void SetUp() override {
        gold = 100;
        for (int slot : {0, 1, 2}) ASSERT_TRUE(SaveGameSlot(slot, {}));
        before = read_bytes(savefile);
        // Changed after the three saves, so that a write which did get through would alter the
        // file.
        gold = global[0] = 200;
    }

    void crash_after(const std::function<void()>& arrange, int signal) {
        const auto doomed_change = [&] {
            limit(RLIMIT_CORE, 0);
            arrange();
            GetParam()();
        };
        // The change runs in a child process, so the limits and filters end with it, and the
        // parent can compare the file left behind.
        EXPECT_EXIT(doomed_change(), testing::KilledBySignal(signal), "");
        EXPECT_TRUE(read_bytes(savefile) == before);
    }

    Bytes before;
};

TEST_P(InterruptedSaves, ACrashAtAnyStepLeavesEverySlotAsItWas) {
    // The limits stop the writing at the very start, one byte into slot 1, and one byte before the
    // end of all three slots.
    for (rlim_t written : {0, 60'001, 179'999}) {
        crash_after([=] { limit(RLIMIT_FSIZE, written); }, SIGXFSZ);
    }
    crash_after([] { die_at(SYS_fsync); }, SIGSYS);
    // Dying at the rename means the new contents are complete but not yet in place. Which of the
    // three calls the library uses depends on the platform, and some have no SYS_rename.
    crash_after(
        [] {
#ifdef SYS_rename
            die_at(SYS_rename);
#endif
            die_at(SYS_renameat);
            die_at(SYS_renameat2);
        },
        SIGSYS);

    ASSERT_TRUE(LoadGameSlot(1));
    EXPECT_EQ(gold, 100);
    // Whatever the dead processes left in the folder must not get in the way of a later save.
    EXPECT_TRUE(SaveGameSlot(1, {}));
}

TEST_P(InterruptedSaves, AFullDiskIsShownAndPlayGoesOn) {
    // With the signal ignored, a write past the limit returns an error instead of killing the
    // process, much as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    limit(RLIMIT_FSIZE, 100'000);

    Driver d(GetParam());
    EXPECT_TRUE(shows("Could not write the save file"));
    d.tap(Key::Space);

    EXPECT_TRUE(d.finished());
    EXPECT_FALSE(d.exit_status());
    EXPECT_THAT(log_lines(), Contains(HasSubstr("could not write slot 1")));
    EXPECT_TRUE(read_bytes(savefile) == before);
}

// The lambdas capture nothing, so they convert to the plain function pointers the fixture takes.
// All three change slot 1, the middle one, which has a neighbor on each side to damage.
INSTANTIATE_TEST_SUITE_P(Changes, InterruptedSaves,
                         testing::Values([] { EXPECT_FALSE(SaveGameSlot(1, {})); },
                                         [] { SaveSlotGlobals(1, 0, 0); },
                                         [] { erase_save_slot(1); }));

}  // namespace
}  // namespace quendral
