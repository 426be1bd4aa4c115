/*
 * Opens built games and checks what opening leaves behind in globals such as the general record,
 * the font and the tags, and in the temp folder. ChosenGame stands in for the player's choice of
 * an archive or a folder, and open_game then does the reading. The globals outlive one opening, so
 * the tests that open two games in turn also look for leftovers. The last two tests turn to the
 * builder: its names, strings and pictures must lie where the readers look for them.
 */
#include "world/open_game.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "core/io/paths.h"
#include "data/records/game_file.h"
#include "data/records/global_strings.h"
#include "data/records/names.h"
#include "data/saves/work_files.h"
#include "data/state/auto_tags.h"
#include "data/state/party.h"
#include "data/state/tags.h"
#include "support/driver.h"
#include "support/headless.h"
#include "support/open_game.h"

namespace quendral {
namespace {

using testing::ElementsAre;

TEST(OpeningAGame, ReadsWhatStaysInMemoryFromAnArchiveOrAFolder) {
    Game game;
    game.archinym = "other";
    game.title = "Long Road";
    game.gen[Gen::StartGold] = 321;
    game.font[5] = 0x1234;
    game.formation_sets[1].rate = 7;
    game.formation_sets[254].rate = 9;
    game.scripts[12].compiled = {4, 0, 0, 0};

    for (const Packaging packaging : {Packaging::Archive, Packaging::Folder}) {
        // Wiped so that the second packaging can't pass on the values the first one read.
        gen = {};
        ChosenGame chosen(game, packaging);
        open_game(chosen.play);

        EXPECT_EQ(lumpprefix, playdir + "/other");
        EXPECT_EQ(headless::window().title, "Long Road");
        EXPECT_EQ(gen[Gen::StartGold], 321);
        EXPECT_EQ(font[5], 0x1234);
        EXPECT_EQ(chosen.play.battlerate[1], 7);
        EXPECT_EQ(chosen.play.battlerate[254], 9);
        EXPECT_EQ(read_bytes(tempdir + "12.vkz"), game.scripts[12].compiled);
        EXPECT_EQ(needf, 1);
        EXPECT_TRUE(shows("Loading...", Ui::Text));
        EXPECT_THAT(log_lines(),
                    ElementsAre(testing::MatchesRegex(
                        R"(Playing game game\.rpg(dir)? \(Long Road\) ..-..-.... ..:..:..)")));
    }
}

TEST(OpeningAGame, UpgradesTheUnpackedCopyAndNeverTheArchive) {
    Game game;
    game.gen[Gen::FormatVersion] = 0;
    ChosenGame chosen(game);
    const Bytes archive = read_bytes(gamefile);
    open_game(chosen.play);
    EXPECT_EQ(gen[Gen::FormatVersion], 6);
    EXPECT_EQ(read_bytes(gamefile), archive);
}

TEST(OpeningAGame, HugeLumpsInAFolderAreNeitherLoadedNorCopied) {
    constexpr std::int64_t huge = 100 << 20;
    ChosenGame chosen(Game{}, Packaging::Folder);
    for (const char* lump : {"game.gen", "game.dt1"}) {
        // Only the length grows, so the lumps become huge without the test writing 100 MiB itself.
        std::filesystem::resize_file(playfile(lump), huge);
    }
    Driver d([&] { open_game(chosen.play); });
    copyworkfiles();
    EXPECT_THAT(folder_names(tempdir), testing::Not(testing::Contains("dt1.tmp")));
    EXPECT_THAT(log_lines(), testing::Contains(lumpfile(".gen") + " is too large to load"));
    // A folder is played in place, so this is the game's own lump, and its size must not have
    // changed.
    EXPECT_EQ(std::filesystem::file_size(lumpfile(".gen")), huge);
}

TEST(OpeningAGame, ForgetsTheAutomaticTagsOfTheGameBefore) {
    for (const int number : {10, 20}) {
        Game game;
        game.heroes[0].tags.joined = number;
        ChosenGame chosen(game);
        open_game(chosen.play);
        // With all tags off and hero 0 leading, what is set afterwards comes from setherotags
        // alone. A 10 left over from the first game would show up beside the 20 of the second.
        tag = {};
        party[0] = 0;
        setherotags();
        EXPECT_EQ(tag, decltype(tag){number});
    }
}

TEST(OpeningAGame, GoesOnAfterAMissingFontAndANewerFormat) {
    Game game;
    game.gen[Gen::FormatVersion] = 7;
    game.omitted_lumps = {".fnt"};
    ChosenGame chosen(game);
    Driver driver([&] { open_game(chosen.play); });
    // The font is missed before the format is looked at, so its message is logged while the format
    // warning is still to come. Each of the two waits for a key.
    EXPECT_EQ(log_lines().back(), "fatal error:font missing from " + playdir + "/game");
    driver.step();
    driver.tap(Key::Space);
    EXPECT_TRUE(shows("Unsupported RPG File"));
    driver.tap(Key::Space);
    EXPECT_TRUE(driver.finished());
    // A newer format is left at its own number, where an older one is raised to 6.
    EXPECT_EQ(gen[Gen::FormatVersion], 7);
}

TEST(BuiltGame, ItsNamesAndStringsAreFoundWhereThePlayerLooks) {
    Game game;
    game.maps[101].name = "Far Shore";
    game.tag_names = {{2, "Met"}, {9, "Paid"}};
    game.sounds[1].name = "Bell";
    game.strings[caption::quit_question.index] = "Leave so soon, then?";
    const ChosenGame chosen(game, Packaging::Folder);
    setlumpprefix();

    EXPECT_EQ(mapname(101), "Far Shore");
    // Seven bytes of BSAVE header and two words of size make 11, then come three bytes for each
    // tile of a 20 by 15 map.
    EXPECT_EQ(read_bytes(playfile("101.t")).size(), 11 + 3 * 20 * 15);
    EXPECT_EQ(tagname(2), "Met");
    EXPECT_EQ(tagname(9), "Paid");
    EXPECT_EQ(sfxname(1), "Bell");
    EXPECT_EQ(globalstring(caption::quit_question), "Leave so soon, then?");
    EXPECT_EQ(globalstring(caption::level), "Level");
    EXPECT_EQ(globalstring(caption::quit_yes), "Yes");
    EXPECT_EQ(load_stat_names().money, "Gold");
}

TEST(BuiltGame, ItsPicturesAreStoredByColumnsAndPlanes) {
    Game game;
    game.pictures[SpriteType::Weapon][1].paint = [](int frame, int x, int y) {
        return frame == 1 && x == 2 && y < 4 ? y + 1 : 0;
    };
    game.tilesets[0].paint = [](int tile, int x, int y) {
        return tile == 17 && x == 3 && y == 1 ? 9 : 0;
    };
    const Lumps lumps = build_lumps(game);
    // Two 24x24 frames to a weapon, at 288 bytes each, put picture 1, frame 1 behind three others.
    // A column takes 12 bytes, two pixels to a byte with the upper one in the high half, so colors
    // 1 to 4 read 0x12, 0x34.
    EXPECT_THAT(std::span(lumps.at("game.pt5")).subspan(3 * 288 + 2 * 12, 3),
                ElementsAre(0x12, 0x34, 0));
    // Tile 17 is the second of the second row of 16, so its pixel (3, 1) is (23, 21) on the page.
    // That is pixel 6743, which is byte 1685 of plane 3.
    EXPECT_EQ(lumps.at("game.til").at(3 * 16000 + (21 * 320 + 23) / 4), 9);
    // The name is in capitals and ends in a zero. The size has its high word first but the low
    // byte first within a word, so 1 is 0, 0, 1, 0.
    EXPECT_THAT(archive_image({{"a.b", {7}}}), ElementsAre('A', '.', 'B', 0, 0, 0, 1, 0, 7));
}

}  // namespace
}  // namespace quendral
