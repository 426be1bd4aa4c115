/*
 * Runs the whole upgrade on games written to a folder and compares the lumps before and after.
 * Tests build a Game, fill or omit some of its lumps, then construct Folder to write it, or
 * Upgraded to write and upgrade it at once. The upgrade works on the global gen, so a test that
 * wants the general data from disk loads it again. Several UpgradeFailure tests block a read or a
 * write at a chosen point and check that the data stays as it was or that a second run completes
 * the work.
 */
#include "data/upgrade/upgrade.h"

#include <filesystem>
#include <utility>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "core/io/bsave.h"
#include "core/io/files.h"
#include "core/io/paths.h"
#include "data/records/game_file.h"
#include "data/records/menu.h"
#include "data/records/names.h"
#include "data/records/palettes.h"
#include "data/records/tile_file.h"
#include "data/upgrade/messages.h"
#include "data/upgrade/password.h"
#include "support/driver.h"
#include "support/open_game.h"

namespace quendral {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

Game of_version(int version) {
    Game game;
    game.gen[Gen::FormatVersion] = version;
    return game;
}

// A current game that lacks just this fix.
Game needing_fix(int bit) {
    Game game;
    // fixbits.bin has nine bits in use, 0x1FF together; leaving out bit 6, for example, gives
    // 0x1BF.
    game.raw_lumps["fixbits.bin"] = wordstobytes(std::array{0x1FF & ~(1 << bit)});
    return game;
}

// Every bit set, so that whatever is cleared shows.
Bytes ones(int size) {
    return Bytes(size, 0xFF);
}

std::vector<int> cleared_words(const std::string& path) {
    const std::vector<int> words = read_words(path);
    std::vector<int> cleared;
    for (int i = 0; i < std::ssize(words); ++i) {
        // 0xFFFF is read as -1, so in a lump made by ones() any other value was written by the
        // upgrade.
        if (words[i] != -1) cleared.push_back(i);
    }
    return cleared;
}

Lumps lumps_on_disk() {
    Lumps lumps;
    // Contents are kept by name, so comparing two snapshots also shows files that came or went.
    for (const std::string& name : folder_names(playdir)) lumps[name] = read_bytes(playfile(name));
    return lumps;
}

std::vector<std::string> messages() {
    std::vector<std::string> shown;
    for (const std::string& line : log_lines()) {
        // Just the first 7 characters, the prefix, are cut off; a message that carries the prefix
        // itself still shows it once.
        if (line.starts_with("rpgfix:")) shown.push_back(line.substr(7));
    }
    return shown;
}

void upgrade() {
    settextcolors(uicolors[Ui::Text], 0);
    // The log starts empty, so whatever it holds later belongs to this run. The prefix and the
    // general data have to be in place before upgraderpg, which goes by the version in gen.
    clear_log();
    setlumpprefix();
    load_gen();
    upgraderpg(font);
}

struct Folder : ChosenGame {
    explicit Folder(const Game& game) : ChosenGame(game, Packaging::Folder) {}
};

struct Upgraded : Folder {
    explicit Upgraded(const Game& game) : Folder(game) { upgrade(); }
};

class EveryOldVersion : public testing::TestWithParam<int> {};
// Range leaves out its end, so this covers versions 0 to 5; 6 is the current one.
INSTANTIATE_TEST_SUITE_P(Upgrade, EveryOldVersion, testing::Range(0, 6));

TEST_P(EveryOldVersion, ComesOutCurrentWithItsContentsAndThenStaysAsItIs) {
    Game game = of_version(GetParam());
    game.maps[1].def[MapField::FootOffset] = -3;
    game.maps[1].set_tile(19, 14, 9);
    game.maps[1].doors[2] = {.x = 3, .y = 4, .exists = true};
    game.boxes[1].lines[7] = "The end";
    game.shops[0].offers[1].price = 70;
    game.palettes[2][15] = 99;
    game.master_palettes[0][1] = {.red = 63 * 4, .green = 4, .blue = 0};
    game.songs[2].name = "March";
    const Upgraded upgraded(game);

    // Emptied first, so that the values below come from the disk and are not left over from the
    // upgrade.
    gen = {};
    load_gen();
    EXPECT_EQ(gen[Gen::FormatVersion], 6);
    EXPECT_THAT(read_words(playfile("binsize.bin")),
                ElementsAre(122, 84, 32, 34, 50, 48, 64, 96, 400));
    EXPECT_THAT(read_words(playfile("fixbits.bin")), ElementsAre(0x1FF));

    std::vector<int> maps(50);
    // Records of 50 bytes have 25 words, so map 1 starts at word 25, and its foot offset is word
    // 11 of the record.
    maps[25 + 11] = -3;
    EXPECT_EQ(read_words(lumpfile(".map")), maps);
    EXPECT_EQ(readtilebyte(LoadTileMap(lumpfile(".t01"), 3), 19, 14), 9);
    const std::vector<int> doors = read_words(lumpfile(".dox"));
    // A map has 300 words of doors, 100 each for x, y and flags, so door 2 of map 1 is at 302, 402
    // and 502. The lump holds y one higher, 4 as 5.
    EXPECT_THAT((std::array{doors.at(302), doors.at(402), doors.at(502)}), ElementsAre(3, 5, 1));
    EXPECT_THAT(LoadTextBox(1)->lines[7], testing::StartsWith("The end"));
    EXPECT_EQ(read_shop_stuff(0)[1].price, 70);
    EXPECT_EQ(LoadPalette16(2, SpriteType::Hero, 0), game.palettes[2]);
    EXPECT_EQ(songname(2, false), "March");
    // Versions before 3 have no record counts of their own and get 200 as the default last attack,
    // hence 201 records.
    EXPECT_EQ(filesize(playfile("attack.bin")), 122 * (GetParam() < 3 ? 201 : 1));

    const Bytes master = read_bytes(playfile("palettes.bin"));
    ASSERT_EQ(master.size(), 4 + 768);
    // The header is the words 4 and 768, low byte first. Old colours have 6 bits: 63 becomes 63 x
    // 4 + 3 = 255 and 1 becomes 7, but 0 stays 0.
    EXPECT_THAT(std::span(master).first(10), ElementsAre(4, 0, 0, 3, 0, 0, 0, 255, 7, 0));
    EXPECT_EQ(read_words(playfile("uicolors.bin")).at(1), 7);
    EXPECT_TRUE(load_menu_def(0).items[8].opens(SpecialScreen::Volume));

    // A second run has to find nothing to do: no message and no changed byte.
    const Lumps once = lumps_on_disk();
    upgrade();
    EXPECT_THAT(log_lines(), IsEmpty());
    EXPECT_TRUE(lumps_on_disk() == once);
}

TEST(Upgrade, TheOldestGameReportsEveryStepInOrder) {
    Game game = of_version(0);
    // Without these two lumps the upgrade has to make them as well, which adds their messages to
    // the list.
    game.omitted_lumps = {"archinym.lmp", ".veh"};
    const Upgraded upgraded(game);
    EXPECT_EQ(messages(),
              (std::vector<std::string>{"Auto-Updating obsolete RPG file",
                                        "Ancient Pre-1999 format (1)",
                                        "Flushing New Text Data...",
                                        "June 18 1999 format (2)",
                                        "Updating Door Format...",
                                        "Enforcing default font",
                                        "rpgfix:Making AniMaptiles Backward Compatible",
                                        " map 0",
                                        "July 8 1999 format (3)",
                                        "Put record count defaults in GEN...",
                                        "Sept 15 2000 format (4)",
                                        "Clearing New Attack Bitsets...",
                                        "March 31 2001 format (5)",
                                        "Upgrading 16-color Palette Format...",
                                        "Last used palette is 0",
                                        "Brackenfold format (6)",
                                        "generate default archinym.lmp",
                                        "add vehicle data",
                                        "Init extended attack data...",
                                        "Re-init recycled enemy data...",
                                        "Upgrading Song Name format...",
                                        "Upgrading Master Palette format...",
                                        "game.stf record size = 84",
                                        "sfxdata.bin record size = 34",
                                        "game.map record size = 50",
                                        "menus.bin record size = 48",
                                        "menuitem.bin record size = 64",
                                        "Creating default menu file...",
                                        "uicolors.bin record size = 96",
                                        "Adding default UI colors...",
                                        "Zero new ammunition data...",
                                        "Reset hero hand points...",
                                        "Target disabling old stun attacks...",
                                        "Initializing default enemy fade...",
                                        "Initializing default enemy fade (per enemy)...",
                                        "Enabling Simulate pushable NPC bug bitset...",
                                        "Store max item number in GEN...",
                                        "Disable redundant blank door links...",
                                        "Set default soundeffects..."}));
    EXPECT_TRUE(shows("Set default soundeffects..."));
    EXPECT_THAT(read_text(playfile("archinym.lmp")), testing::StartsWith("game\r\nQUENDRAL"));
    EXPECT_THAT(std::span(gen.values).subspan(26, 14),
                ElementsAre(40, 149, 79, 29, 119, 149, 99, 14, 200, 59, 500, 1000, 99, 999));
}

TEST(Upgrade, ACurrentGameIsLeftAloneButForItsSizeTable) {
    Folder folder({});
    Bytes general = read_bytes(playdir + "/game.gen");
    // A 7-byte header comes before the 2-byte words, so these are the low bytes of words 361 and
    // 499. Values there have to survive.
    general.at(7 + 2 * 361) = 1;
    general.at(7 + 2 * 499) = 2;
    write_bytes(playdir + "/game.gen", general);
    // Taken while the size table is complete, so equality at the end means that the ninth size,
    // 400, was put back, and without a message.
    const Lumps before = lumps_on_disk();
    write_words(playfile("binsize.bin"), {122, 84, 32, 34, 50, 48, 64, 96});
    upgrade();
    EXPECT_THAT(log_lines(), IsEmpty());
    EXPECT_TRUE(lumps_on_disk() == before);
}

TEST(Upgrade, Version0LosesTheNewBytesOfItsTextBoxes) {
    Game game = of_version(0);
    game.gen[Gen::LastTextBox] = 1;
    game.raw_lumps[".say"] = ones(3 * 400);
    const Upgraded upgraded(game);
    Bytes expected = ones(3 * 400);
    // Bytes 331 to 398 of each 400-byte record are cleared. The last text box is 1, so the third
    // record stays as it was.
    std::fill(&expected[331], &expected[399], 0);
    std::fill(&expected[731], &expected[799], 0);
    EXPECT_EQ(read_bytes(lumpfile(".say")), expected);
}

TEST(Upgrade, Version1GetsTheBuiltInFontAndItsAnimatedTileBack) {
    Game game = of_version(1);
    const Font8x8 built_in = game.font;
    game.font = {};
    game.maps[0].resize(3, 1);
    game.maps[0].tiles.bytes = {157, 158, 159};
    Folder folder(game);
    // With the font in memory emptied, the comparison below succeeds only if the upgrade puts one
    // there.
    font = {};
    upgrade();

    EXPECT_EQ(font, built_in);
    EXPECT_EQ(read_bytes(lumpfile(".fnt")), bsaveimage(wordstobytes(built_in)));
    // After a 7-byte header come width 3, height 1 and the three tiles. Only 158 is replaced, and
    // its neighbours stay.
    EXPECT_THAT(read_bytes(lumpfile(".t00")),
                ElementsAre(0xFD, 0x99, 0x99, 0, 0, 7, 0, 3, 0, 1, 0, 157, 206, 159));
    const std::vector<int> patterns = read_words(lumpfile(".tap"));
    ASSERT_EQ(patterns.size(), 15 * 40);
    // A tileset has two patterns of 20 words; this is the second one of the last tileset, number
    // 14.
    EXPECT_THAT(std::span(patterns).last(20),
                ElementsAre(112, 0, 5, 3, 5, 4, 0, 0, 0, 0, 0, 3, 1, 3, 1, 0, 0, 0, 0, 0));
}

TEST(Upgrade, MissingOldLumpsAreReportedAndNothingIsMadeUpForThem) {
    Game game = of_version(1);
    game.maps[1].name = "Lost";
    game.omitted_lumps = {".dor", ".t01", ".d01"};
    Folder folder(game);
    // Each error waits for a key, so the upgrade runs under a driver that presses Space before the
    // next error is looked for.
    Driver driver(upgrade);
    for (const char* error : {"No doors", "Map not loaded"}) {
        EXPECT_TRUE(shows(error)) << error;
        driver.step();
        driver.tap(Key::Space);
    }
    ASSERT_TRUE(driver.finished());
    for (const char* lump : {".dox", ".t01", ".d01"}) EXPECT_FALSE(isfile(lumpfile(lump))) << lump;
}

TEST(Upgrade, Version3LosesItsNewAttackBitsAndKeepsAimingAtMP) {
    Game game = of_version(3);
    game.gen[Gen::Options] = 0xFF;
    game.gen[Gen::LastAttack] = 1;
    Bytes& attacks = game.raw_lumps[".dt6"] = ones(2 * 80);
    // The bits start at byte 40 of an attack, so bit 60 is bit 4 of byte 47. The first attack
    // keeps it, the second does not have it.
    attacks[80 + 47] = 0xEF;  // without bit 60
    const Upgraded upgraded(game);
    const std::vector<int> words = read_words(lumpfile(".dt6"));
    // A set bit 60 turns word 18 into 1, the aim at MP, and is then cleared together with bits 2,
    // 21 to 58 and 61 to 63. Bit 59 stays: it is 48 + 11, the 0x800 in word 23.
    EXPECT_THAT(std::span(words).subspan(17, 8), ElementsAre(-1, 1, -1, ~4, 0x1F, 0, 0x800, -1));
    EXPECT_EQ(words[40 + 18], 0);
    EXPECT_EQ(gen[Gen::Options], 0x3F);
}

TEST(Upgrade, Version4KeepsItsPalettesUpToTheLastUsedEvenIfInterrupted) {
    Game game = of_version(4);
    game.palettes[1] = {};
    game.palettes[2] = {0, 9};
    game.palettes[3] = {};
    Folder folder(game);
    const Bytes old_general = read_bytes(playdir + "/game.gen");
    upgrade();
    const std::vector<int> words = read_words(lumpfile(".pal"));
    // One leading record of 8 words, then palettes 0 to 2. The blank palette 1 is kept because 2
    // is in use, and the blank 3 behind it is dropped.
    ASSERT_EQ(words.size(), 4 * 8);
    EXPECT_THAT(std::span(words).first(8), ElementsAre(4444, 2, 0, 0, 0, 0, 0, 0));
    // Colours are single bytes, low byte first, so 0 and 9 make the word 9 x 256.
    EXPECT_EQ(words[3 * 8], 9 * 256);

    // Version 4 is back beside palettes already converted, as if the upgrade had stopped before
    // saving the general data. They must not be converted again.
    write_bytes(lumpfile(".gen"), old_general);
    upgrade();
    EXPECT_EQ(read_words(lumpfile(".pal")), words);
}

TEST(Upgrade, Version5LosesTheWordsThatGainedAMeaning) {
    Game game = of_version(5);
    game.gen[Gen::LastFormation] = 1;
    game.raw_lumps[".for"] = ones(3 * 80);
    game.raw_lumps[".dt1"] = ones(2 * 320);
    const Upgraded upgraded(game);
    // A formation has 40 words, so 34 and 35 recur as 74 and 75. The third record lies behind the
    // last formation, 1, and keeps its words.
    EXPECT_THAT(cleared_words(lumpfile(".for")), ElementsAre(34, 35, 74, 75));
    const std::vector<int> enemy = cleared_words(lumpfile(".dt1"));
    // 36 cleared words from 17 to 52 leave no gap, and none of them is in the second record.
    ASSERT_EQ(enemy.size(), 36);
    EXPECT_EQ(enemy.front(), 17);
    EXPECT_EQ(enemy.back(), 52);
}

TEST(Upgrade, SongNamesMayBeQuotedOrNotAndASongFileCountsWithoutOne) {
    Game game = of_version(5);
    // Commas and line ends separate the names, but a comma within quotes belongs to the name. The
    // comma before the first line end leaves song 2 an empty name, and the 40 letters are cut to
    // 30.
    const std::string names = "\"Up, up\", plain ,\r\n\"" + std::string(40, 'x') + "\"\r\n";
    game.raw_lumps[".sng"] = Bytes(names.begin(), names.end());
    // Song 6 has a file but no name and still raises the count, which makes 7 records of 32 bytes.
    game.raw_lumps[".6"] = {1};
    const Upgraded upgraded(game);
    EXPECT_EQ(gen[Gen::LastSong], 6);
    EXPECT_EQ(filesize(playfile("songdata.bin")), 7 * 32);
    EXPECT_EQ(songname(0, false), "Up, up");
    EXPECT_EQ(songname(1, false), "plain");
    EXPECT_EQ(songname(2, false), "");
    EXPECT_EQ(songname(3, false), std::string(30, 'x'));
}

TEST(Upgrade, MissingVehiclesComeFromTheTemplateForNewGames) {
    Game game;
    game.omitted_lumps = {".veh"};
    Folder folder(game);
    // 240 bytes are three vehicles of 80, which is why the last one becomes 2.
    write_bytes("quendral.new", archive_image({{"quendral.veh", ones(240)}}));
    upgrade();
    EXPECT_EQ(read_bytes(lumpfile(".veh")), ones(240));
    EXPECT_EQ(gen[Gen::LastVehicle], 2);
    EXPECT_FALSE(isfile(tempdir + "quendral.veh"));
}

TEST(Upgrade, OnlyMasterPalettesWithoutUIColorsGetThem) {
    Game game;
    game.gen[Gen::LastMasterPalette] = 2;
    const Upgraded upgraded(game);
    const std::vector<int> words = read_words(playfile("uicolors.bin"));
    ASSERT_EQ(words.size(), 3 * 48);
    // Each palette has 48 words here. Palette 0 keeps the colours it had, while 1 and 2 get the
    // defaults.
    EXPECT_THAT((std::array{words[1], words[49], words[97]}), ElementsAre(144, 7, 7));
}

// However many records of items the general data counts, the default menu fills only the first 21
// of them, and the next load finds the count wrong.
TEST(Upgrade, TheDefaultMenuTakesTwentyOneRecords) {
    for (const auto& [last_record, logged] :
         {std::pair{40, "menuitem.bin record count sanity check failed 40->20"},
          {32767, "menuitem.bin record count sanity check failed 32767->20"}}) {
        Game game;
        game.gen[Gen::LastMenuItem] = last_record;
        game.omitted_lumps = {"menuitem.bin"};
        const Upgraded upgraded(game);
        EXPECT_THAT(messages(), Contains("Creating default menu file..."));
        // 21 records of 64 bytes, whatever the count says.
        EXPECT_EQ(filesize(playfile("menuitem.bin")), 1344);

        clear_log();
        EXPECT_TRUE(load_menu_def(0).items[8].opens(SpecialScreen::Volume));
        EXPECT_THAT(log_lines(), ElementsAre(logged));
        EXPECT_EQ(filesize(playfile("menuitem.bin")), 1344);
    }
}

TEST(Upgrade, TheEditPasswordSurvivesAllThreeForms) {
    gen = of_version(2).gen;
    // The password goes into the global gen, so the version has to be set there before, and the
    // result copied into the game afterwards.
    writepasswordwords("Open \xFE sesame");
    Game game;
    game.gen = gen;
    const Upgraded upgraded(game);
    load_gen();
    EXPECT_EQ(gen.values[5], 256);
    EXPECT_EQ(readpasswordtext(), "Open \xFE sesame");
    // 0xFE + 3 wraps past 255 to 1. The literals are split because a hex escape would take the A
    // or D behind it as another digit.
    EXPECT_EQ(rotatechars("\xFE"
                          "A",
                          3),
              "\x01"
              "D");
}

TEST(UpgradeFixes, ItemCostsAndSoundsOfAttacksAreCleared) {
    Game game = needing_fix(0);
    game.raw_lumps["attack.bin"] = ones(2 * 122);
    const Upgraded upgraded(game);
    // An attack has 61 words, so only the first of the two records is changed.
    EXPECT_THAT(cleared_words(playfile("attack.bin")), ElementsAre(53, 54, 55, 56, 57, 58, 59));
}

TEST(UpgradeFixes, HeroesGetHandsOnlyWhenNoneHasAny) {
    for (const bool one_has : {false, true}) {
        Game game = needing_fix(1);
        game.gen[Gen::LastHero] = 2;
        std::vector<int> words(3 * 318, -1);
        // Each hero has four hand words, 318 words after those of the hero before. Word 936 is the
        // last of hero 2's four, and a value there alone keeps all three heroes as they are.
        for (int start : {297, 615, 933}) std::fill_n(&words[start], 4, 0);
        words[936] = one_has ? 1 : 0;
        game.raw_lumps[".dt0"] = wordstobytes(words);
        const Upgraded upgraded(game);
        for (int start : {297, 615, 933}) {
            words[start] = one_has ? 0 : 24;
            words[start + 2] = one_has ? 0 : -20;
        }
        EXPECT_EQ(read_words(lumpfile(".dt0")), words);
    }
}

TEST(UpgradeFixes, AttacksThatStunCancelTheTargetsAttack) {
    constexpr auto percent = DamageStyle::PercentOfCurrent;
    Game game = needing_fix(2);
    game.attacks[1] = {.target_stat = Stat::Stun};
    game.attacks[2] = {.target_stat = Stat::Stun, .flags = {AttackFlag::Cure}};
    // An attack that cures does not stun. Nor does attack 3, as 0 extra percent leaves the stat at
    // its current value; -1 lowers it, so attack 4 gets the bit.
    game.attacks[3] = {.damage_style = percent, .target_stat = Stat::Stun};
    game.attacks[4] = {.damage_style = percent, .extra_percent = -1, .target_stat = Stat::Stun};
    const Upgraded upgraded(game);
    const std::vector<int> words = read_words(playfile("attack.bin"));
    std::vector<int> bits;
    for (int attack = 0; attack < 5; ++attack) bits.push_back(words.at(61 * attack + 25));
    EXPECT_THAT(bits, ElementsAre(0, 0x1000, 0, 0, 0x1000));
}

TEST(UpgradeFixes, BlankDoorLinksBehindTheFirstAreDisabled) {
    Game game = needing_fix(7);
    // Links 2 and 5 are blank and come behind another link with source 0, so their source becomes
    // -1. Link 1 differs by its map, 3 by its destination, and 4 has another source.
    game.maps[1].links = {{.source = 0, .condition2 = 5},  {.source = 0, .map = 1}, {.source = 0},
                          {.source = 0, .destination = 2}, {.source = 3},           {.source = 0}};
    const Upgraded upgraded(game);
    std::array<int, 6> sources{};
    loadbsave(lumpfile(".d01"), sources, "");
    EXPECT_THAT(sources, ElementsAre(0, 0, -1, 0, 3, -1));
}

TEST(UpgradeFixes, GeneralWordsAndDissolvesGetTheirDefaults) {
    Game game;
    // Without this lump none of the fixes counts as done, so all of them run.
    game.omitted_lumps = {"fixbits.bin"};
    game.raw_lumps[".dt1"] = ones(320);
    game.gen.values[59] = 3;
    // Different values in 173 and 174 show where each default comes from: words 179 and 181 to 183
    // take the 4, words 180, 184 and 185 the 5.
    game.gen.values[173] = 4;
    game.gen.values[174] = 5;
    const Upgraded upgraded(game);
    load_gen();
    EXPECT_THAT(cleared_words(lumpfile(".dt1")), ElementsAre(22, 23));
    EXPECT_EQ(gen.values[59], 0);
    EXPECT_EQ(gen.values[82], 254);
    EXPECT_THAT(std::span(gen.values).subspan(177, 9), ElementsAre(1, 0, 4, 5, 4, 4, 4, 5, 5));
}

// A folder in a file's place stops its being written, whoever runs the test.
TEST(UpgradeFailure, AnUnwritableFolderIsNotTouched) {
    Folder folder(of_version(3));
    const Lumps before = lumps_on_disk();
    makedir(playfile("writetest.tmp"));
    upgrade();
    // Removed before the comparison, because the first snapshot was taken without it.
    removedir(playfile("writetest.tmp"));
    EXPECT_THAT(messages(), ElementsAre("Auto-Updating obsolete RPG file",
                                        playdir + " not writable", "Making no attempt to upgrade"));
    EXPECT_EQ(gen[Gen::FormatVersion], 3);
    EXPECT_TRUE(lumps_on_disk() == before);
}

TEST(UpgradeFailure, AGameWithoutAVersionIsNotTakenForTheOldest) {
    Game game;
    // 95 words end before the one that holds the version. Taken as 0, it would pass for the oldest
    // format.
    game.raw_lumps[".gen"] = bsaveimage(Bytes(2 * 95));
    Folder folder(game);
    const Lumps before = lumps_on_disk();
    // Clears any version that gen holds from before, so that it cannot stand in for the one the
    // lump lacks.
    gen = {};
    upgrade();
    EXPECT_THAT(messages(), Contains("Making no attempt to upgrade"));
    EXPECT_TRUE(lumps_on_disk() == before);
}

TEST(UpgradeFailure, ALumpThatCannotBeReadIsNotTakenForMissing) {
    for (const char* lump : {"attack.bin", "fixbits.bin", "binsize.bin", "game.veh"}) {
        Game game;
        // If an unreadable fixbits.bin passed for absent, all fixes would run again and clear
        // words of this lump.
        game.raw_lumps[".dt1"] = ones(320);
        Folder folder(game);
        deletefile(playfile(lump));
        // The link is there but its target is not, so the name shows up in the folder while
        // opening it fails.
        std::filesystem::create_symlink("on/a/drive/that/is/away", playfile(lump));
        const Lumps before = lumps_on_disk();
        upgrade();
        EXPECT_THAT(messages(), Contains(fmt::format("{} not readable", lump)));
        EXPECT_TRUE(lumps_on_disk() == before) << lump;
    }
}

TEST(UpgradeFailure, WhatANewerEditorAddedToTheGeneralDataIsKept) {
    Game game = of_version(7);
    Bytes general = build_lumps(game).at("game.gen");
    // The general data now has 7 + 2 x 1000 bytes, and has to come back byte for byte, the added
    // fives included.
    general.resize(2007, 5);
    game.raw_lumps[".gen"] = general;
    const Upgraded upgraded(game);
    EXPECT_EQ(read_bytes(lumpfile(".gen")), general);
}

// The upgrade stops where a crash just before that lump's replacement would leave it.
void upgrade_until_writing(const std::string& lump) {
    // A lump is first written under this name and then replaces the old one. A folder in its place
    // makes the write fail while the old lump stays; it has to go again before the next run.
    const std::string sibling = fmt::format("{}.{}.tmp", playfile(lump), getpid());
    makedir(sibling);
    upgrade();
    removedir(sibling);
    EXPECT_THAT(messages(), Contains(lump + " not writable"));
}

TEST(UpgradeFailure, AFixThatCouldNotBeSavedIsTriedAgain) {
    Folder folder(needing_fix(6));
    upgrade_until_writing("game.gen");
    // Bit 6 is still off. Were it recorded before the general data is saved, the next run would
    // pass over the fix and its result would be lost.
    EXPECT_THAT(read_words(playfile("fixbits.bin")), ElementsAre(0x1BF));
    upgrade();
    EXPECT_EQ(gen[Gen::LastItem], 254);
}

TEST(UpgradeFailure, AttacksAreConvertedOnceWhereverItStops) {
    for (const char* lump : {"game.dt6", "game.gen"}) {
        Game game = of_version(3);
        game.raw_lumps[".dt6"] = ones(80);
        Folder folder(game);
        upgrade_until_writing(lump);
        upgrade();
        // A second conversion would give 0, because the first one clears bit 60, from which word
        // 18 is derived.
        EXPECT_EQ(read_words(lumpfile(".dt6")).at(18), 1) << lump;
    }
}

TEST(UpgradeFailure, RecordsArePaddedOnceWhereverItStops) {
    // Stopped at game.map, nothing is padded yet. Stopped at binsize.bin, the map is padded but
    // the table still says 40, and the next run must not pad it again.
    for (const char* lump : {"game.map", "binsize.bin"}) {
        Game game;
        game.raw_lumps["binsize.bin"] =
            wordstobytes(std::array{122, 84, 32, 34, 40, 48, 64, 96, 400});
        // Two records of 20 words grow to 25, so the zero words are 20 to 24 in the first and 45
        // to 49 in the second.
        game.raw_lumps[".map"] = ones(2 * 40);
        Folder folder(game);
        const std::vector<std::string> names = folder_names(playdir);
        upgrade_until_writing(lump);
        upgrade();
        EXPECT_THAT(cleared_words(lumpfile(".map")),
                    ElementsAre(20, 21, 22, 23, 24, 45, 46, 47, 48, 49))
            << lump;
        // No temporary file may be left over from either run.
        EXPECT_EQ(folder_names(playdir), names);
    }
}

TEST(UpgradeFailure, ImpossibleCountsAndSizesDoNotGrowTheLumps) {
    Game game = of_version(1);
    game.gen[Gen::LastMasterPalette] = 32767;
    game.raw_lumps["binsize.bin"] = wordstobytes(std::array{0, -7, 0, 0, 40, 0, 0, 32000, 1});
    // The map claims 32767 x 32767 tiles but brings a single word of them. It has to stay as it
    // is, even its tile 158, which version 1 maps otherwise get replaced.
    game.raw_lumps[".t00"] = bsaveimage(wordstobytes(std::array{32767, 32767, 158}));
    const Upgraded upgraded(game);
    EXPECT_EQ(gen[Gen::FormatVersion], 6);
    EXPECT_EQ(read_bytes(lumpfile(".t00")), game.raw_lumps[".t00"]);
    EXPECT_EQ(filesize(lumpfile(".dt1")), 320);
    EXPECT_EQ(filesize(playfile("uicolors.bin")), 0);
    EXPECT_THAT(log_lines(), Contains("uicolors.bin: invalid record count 32768"));
}

TEST(MessageArea, WrapsAtTheEdgeAndScrollsByTwoLines) {
    const Graphics graphics;
    clearpage(viewpage, 0, 199, 9);
    settextcolors(1, 0);
    msgareainit(20, 199, 0);
    // 36 characters of 8 pixels end at 288, and the four of the next text end exactly at 320, the
    // edge. The one after that has to start a new line.
    msgareaprint(std::string(36, '-'));
    msgareaprint("fits");
    msgareaprint("wraps");
    EXPECT_EQ(find_text("fits"), (TextSpot{288, 20, 1}));
    EXPECT_EQ(find_text("wraps"), (TextSpot{0, 28, 1}));

    for (int y = 36; y <= 188; y += 8) msgareanewline(fmt::format("from {}.", y));
    EXPECT_EQ(find_text("from 188."), (TextSpot{0, 188, 1}));
    // A line at 196 would reach past 199, so the area first scrolls by 16: the line at 36 moves to
    // 20, and the new one lands at 196 - 16 = 180.
    msgareanewline("last");
    EXPECT_EQ(find_text("from 36."), (TextSpot{0, 20, 1}));
    EXPECT_EQ(find_text("last"), (TextSpot{0, 180, 1}));
    // Row 19 lies just above the area, and scrolling must not touch it.
    EXPECT_EQ(pixel(0, 19), 9);
}

}  // namespace
}  // namespace quendral
