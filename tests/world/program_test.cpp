/*
 * Runs the start of the program from its command line, in a sandbox folder that is listed
 * afterwards to see what was left behind. The first group parses arguments and calls choose_game
 * alone, then reads the chosen paths from globals. The second runs the whole program in a driver,
 * which feeds it keys frame by frame until it returns its status. Folder games are played in
 * place, so their lumps are compared with a listing made before the run.
 */
#include "world/program.h"

#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>

#include "core/io/paths.h"
#include "core/ui/command_line.h"
#include "data/state/tags.h"
#include "gamebuilder/game.h"
#include "support/driver.h"
#include "support/headless.h"
#include "support/sandbox.h"
#include "support/screen.h"
#include "world/choose_game.h"

namespace quendral {
namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;
using testing::ElementsAre;

class ChoosingAGame : public testing::Test {
protected:
    void SetUp() override {
        // Ends in a slash because file names are appended to it directly.
        tempdir = sandbox.path("temp/");
        fs::create_directory(tempdir);
    }

    // Empty when the browser opens instead.
    std::string given_game(const Arguments& arguments) {
        parsecommandline(arguments);
        // Declared before the driver so that it outlives the function writing to it. If the
        // browser opens, choose_game is still waiting for a key here and this stays false.
        bool given = false;
        const Driver driver([&] { given = choose_game(); });
        return given ? gamefile : "";
    }

    Sandbox sandbox;
    Graphics graphics;
};

TEST_F(ChoosingAGame, FirstUsableArgumentWinsButAFolderEndsTheSearch) {
    // The last name is there for its folder, which exists but holds no game.
    for (const char* name : {"notes.txt", "Quest.RPG", "other.rpg", "empty/x"}) {
        write_text(name, "");
    }
    // A text file and a missing one are passed over, and capitals in the extension don't matter.
    EXPECT_EQ(given_game({"notes.txt", "gone.rpg", "Quest.RPG", "other.rpg"}),
              sandbox.path("Quest.RPG"));
    EXPECT_EQ(savefile, sandbox.path("Quest.sav"));
    EXPECT_FALSE(gamefolder);
    EXPECT_EQ(given_game({sandbox.path("other.rpg")}), sandbox.path("other.rpg"));
    // The folder opens the browser even though a playable archive follows it.
    EXPECT_EQ(given_game({"empty", "other.rpg"}), "");
}

TEST_F(ChoosingAGame, FolderIsPlayedInPlaceAndSavedBesideItself) {
    // The dot in the parent folder's name must not be taken for the start of an extension, which
    // would turn the save's name into a.sav.
    write_text("a.b/game/ARCHINYM.LMP", "");
    fs::create_directory("a.b/game/art");
    for (const char* spelling : {"a.b/game", "a.b/game/", "a.b/game/.", "a.b/game/art/.."}) {
        EXPECT_EQ(given_game({spelling}), sandbox.path("a.b/game")) << spelling;
        EXPECT_EQ(playdir, gamefile);
        EXPECT_EQ(savefile, sandbox.path("a.b/game.sav"));
        EXPECT_TRUE(gamefolder);
    }
}

TEST_F(ChoosingAGame, ProgramPlaysItsNamesakeUnlessItIsCalledGame) {
    for (const auto& [name, plays] : {std::pair{"Namesake", true}, {"Game", false}}) {
        exebase = name;
        const std::string path = programfolder() + "/" + name + ".rpg";
        write_text(path, "");
        EXPECT_EQ(given_game({}), plays ? path : "");
        fs::remove(path);
    }
}

class Program : public testing::Test {
protected:
    // SDL then plays into nothing, so the tests need no sound device.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    Driver run(Arguments arguments) {
        arguments.insert(arguments.begin(), "quendral");
        // The arguments are captured by copy because the driver goes on running after this
        // function has returned.
        return Driver([this, arguments] { status = run_program(arguments); });
    }

    // The sandbox is also where the temp folder goes.
    Sandbox sandbox;
    // Empty until run_program returns, so a check for 0 also shows that it did.
    std::optional<int> status;
};

TEST_F(Program, LeavingAGivenGameEndsItAndRemovesTheTempFolder) {
    write_archive(Game(), "quest.rpg");
    Driver driver = run({"quest.rpg"});
    driver.step(3);
    EXPECT_TRUE(fs::exists(tempdir + "playing.tmp/archinym.lmp"));
    driver.tap(Key::Esc);
    ASSERT_TRUE(driver.step_until_finished());
    EXPECT_EQ(status, 0);
    // The list is exact: besides the archive, the log is all that may remain.
    EXPECT_THAT(folder_names("."), ElementsAre("g_debug.txt", "quest.rpg"));
    EXPECT_THAT(log_lines().at(0), testing::StartsWith("QUENDRAL tarnquill+ 20080820.2133 "));
}

TEST_F(Program, ClosingAFolderGameSparesItsFiles) {
    write_folder(Game(), "quest");
    const auto lumps = folder_names("quest");
    Driver driver = run({"quest"});
    driver.step(3);
    headless::request_close();
    ASSERT_TRUE(driver.step_until_finished());
    EXPECT_EQ(status, 0);
    // Playing may add files to the folder but must not remove one.
    EXPECT_THAT(folder_names("quest"), testing::IsSupersetOf(lumps));
    EXPECT_THAT(folder_names("."), ElementsAre("g_debug.txt", "quest"));
}

TEST_F(Program, BrowserComesBackCleanAfterEachGame) {
    Game game;
    game.title = "Amber";
    // A font unlike the browser's own, so that one left loaded after the game would be noticed.
    game.font.fill(-1);
    write_folder(game, "a.rpgdir");
    const auto lumps = folder_names("a.rpgdir");
    game.title = "Brook";
    write_archive(game, "b.rpg");

    Driver driver = run({});
    const auto await_title = [&](const std::string& title) {
        return driver.step_until([&] { return headless::window().title == title; });
    };
    for (const std::string title : {"Amber", "Brook"}) {
        driver.step(3);
        // Amber comes first in the browser and Brook last.
        if (title == "Brook") driver.tap(Key::End);
        driver.tap(Key::Enter);
        ASSERT_TRUE(await_title(title));
        driver.step(3);
        // Stands for state left by a game. The browser must come back with the tag cleared.
        tag.set(tag_count - 1, true);
        driver.tap(Key::Esc);
        ASSERT_TRUE(await_title("Q.U.E.NDR.A.L"));
        EXPECT_FALSE(tag.has(tag_count - 1));
        EXPECT_NE(font, game.font);
        EXPECT_THAT(folder_names(tempdir), ElementsAre("playing.tmp"));
        EXPECT_THAT(folder_names(tempdir + "playing.tmp"), ElementsAre());
    }
    driver.step(3);
    driver.tap(Key::Esc);
    ASSERT_TRUE(driver.step_until_finished());
    EXPECT_EQ(status, 0);
    EXPECT_THAT(folder_names("a.rpgdir"), testing::IsSupersetOf(lumps));
    EXPECT_THAT(folder_names("."), ElementsAre("a.rpgdir", "b.rpg", "g_debug.txt"));
}

}  // namespace
}  // namespace quendral
