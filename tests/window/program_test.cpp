/*
 * Starts the real player as a separate program on a private X display and checks it from outside:
 * browsing and opening games, window sizes, the fade, and the ways it ends. A fixture owns the
 * display, and players live inside the test bodies, so they are gone before the display is. Tests
 * put game files into the current folder first, then start a player, send keys, signals or window
 * requests, and judge by pictures, titles, output and exit status.
 */
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <set>

#include <gmock/gmock.h>

#include "gamebuilder/game.h"
#include "window/running_player.h"

namespace quendral {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

constexpr std::string_view browser_footer = "QUENDRAL tarnquill+ 20080820";

void write_game(const std::string& path, const std::string& title, const std::string& description) {
    Game game;
    game.title = title;
    game.description = description;
    write_archive(game, path);
}

class RealWindow : public testing::Test {
protected:
    // The wait has to come first, so that the program has had its chance to tidy up. One that does
    // not end gives an empty optional, which is unequal to 0 and fails here too.
    void expect_clean_exit(RunningPlayer& player) const {
        EXPECT_EQ(player.process.await_exit(), 0);
        EXPECT_TRUE(fs::is_empty(desktop.temp()));
    }

    // Affects programs started from now on, as they inherit this environment. The Wayland path
    // leads nowhere, so that a Wayland session of the machine is not picked up instead.
    static void remove_display() {
        unsetenv("DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        setenv("WAYLAND_DISPLAY", "/nowhere", 1);
    }

    Desktop desktop;
};

TEST_F(RealWindow, BrowserIsSteeredByKeysAndEscLeavesNothingBehind) {
    fs::create_directory("cellar");
    write_game("a.rpg", "Amber Road", "First of two");
    write_game("B.RPG", "Brook Hollow", "Second of two");
    write_game("cellar/c.rpg", "Cobweb Deep", "Down the stairs");
    RunningPlayer player;
    ASSERT_TRUE(player.await_text("First of two"));
    EXPECT_EQ(player.title(), "Q.U.E.NDR.A.L");
    for (const char* row : {"cellar", "Amber Road", "Brook Hollow"}) {
        EXPECT_TRUE(player.await_text(row)) << row;
    }
    // Without files here during the run, finding the folder empty after it would prove nothing.
    EXPECT_FALSE(fs::is_empty(desktop.temp()));

    ASSERT_TRUE(player.press_until_text("End", "Second of two"));
    player.press("KP_Up");
    ASSERT_TRUE(player.await_text("First of two"));
    player.press("c");
    ASSERT_TRUE(player.await_text("Subdirectory"));
    player.press("Return");
    ASSERT_TRUE(player.await_text("Cobweb Deep"));
    player.press("BackSpace");
    ASSERT_TRUE(player.await_text("Brook Hollow"));
    player.press("Escape");
    expect_clean_exit(player);
}

TEST_F(RealWindow, AnOldGameOpensAsAnArchiveAndAsAFolderThatKeepsItsLumps) {
    Game game;
    game.title = "Amber Road";
    game.gen[Gen::FormatVersion] = 3;
    game.set_option(GameOption::SkipTitle);
    write_archive(game, "old.rpg");
    write_folder(game, "old.rpgdir");
    for (const char* path : {"old.rpg", "old.rpgdir"}) {
        RunningPlayer player({path});
        ASSERT_TRUE(player.press_until_text("Escape", "Spells")) << path;
        EXPECT_EQ(player.title(), "Amber Road");
        player.click_close_button();
        expect_clean_exit(player);
    }
    // Byte 7 + 2 * 95 = 197 is read after both players have ended, so it shows what playing has
    // left in the folder.
    EXPECT_EQ(read_bytes("old.rpgdir/game.gen").at(7 + 2 * 95), 6);
    EXPECT_TRUE(fs::exists("old.rpgdir/game.t00"));
}

TEST_F(RealWindow, OptionsGiveTheWindowItsSize) {
    // The default doubles the 320x200 page to 640x400. A border of 1 adds 20 rows at zoom 1 and 40
    // at zoom 2, but none in the last case, where 3 * 200 = 600 is the full height.
    const struct {
        CommandLine options;
        int width;
        int height;
    } cases[] = {
        {{}, 640, 400},
        {{"-z", "1"}, 320, 200},
        {{"-z", "1", "-b", "1"}, 320, 220},
        {{"-z", "1", "-d", "24"}, 320, 240},
        {{"-b", "1", "-d", "32"}, 640, 440},
        {{"-z", "3", "-b", "1", "-s"}, 960, 600},
    };
    for (const auto& [options, width, height] : cases) {
        const Screenshot shot = RunningPlayer(options).picture();
        EXPECT_EQ(std::pair(shot.width, shot.height), std::pair(width, height));
    }
}

// No frame is presented during a fade, so its steps show only if each palette repaints the window.
TEST_F(RealWindow, FadeIsSeen) {
    constexpr std::size_t enough_shades = 3;  // more than black and the final colour
    // One attempt: a fresh player, and the brightest pixel of each picture for up to three
    // seconds. A jump from black to the final picture gives two values, so a third proves a step
    // in between. The set ignores repeats.
    const auto watch_browser_fade_in = [] {
        const RunningPlayer player({"-z", "1"});
        std::set<std::uint32_t> brightest;
        return eventually(
            [&] {
                brightest.insert(std::ranges::max(player.picture().pixels));
                return brightest.size() >= enough_shades;
            },
            3);
    };
    // On a busy machine half a second can pass between two looks.
    EXPECT_TRUE(eventually(watch_browser_fade_in, 60));
}

TEST_F(RealWindow, CloseButtonEndsTheProgram) {
    RunningPlayer player;
    ASSERT_TRUE(player.await_text(browser_footer));
    player.click_close_button();
    expect_clean_exit(player);
}

TEST_F(RealWindow, AWindowDestroyedFromOutsideEndsTheProgram) {
    write_game("a.rpg", "Amber Road", "");
    for (const CommandLine& arguments : {CommandLine{}, CommandLine{"a.rpg"}}) {
        RunningPlayer player(arguments);
        const std::string title = arguments.empty() ? "Q.U.E.NDR.A.L" : "Amber Road";
        ASSERT_TRUE(eventually([&] { return player.title() == title; })) << title;
        player.destroy_window();
        expect_clean_exit(player);
        EXPECT_THAT(player.process.errors(), testing::Not(HasSubstr("X Error"))) << title;
    }
}

TEST_F(RealWindow, SignalsEndTheProgram) {
    // Status 0 shows that the player ended by itself; killed by SIGINT it would report 128 + 2 =
    // 130.
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        RunningPlayer player;
        player.process.send_signal(number);
        expect_clean_exit(player);
    }
}

// As nohup starts it: the terminal that closes leaves it playing.
TEST_F(RealWindow, AnIgnoredHangupStaysIgnored) {
    // A program started from here inherits an ignored signal, which is how nohup works. The test
    // itself takes the default back once the player runs.
    std::signal(SIGHUP, SIG_IGN);
    RunningPlayer player;
    std::signal(SIGHUP, SIG_DFL);
    ASSERT_TRUE(player.await_text(browser_footer));
    player.process.send_signal(SIGHUP);
    EXPECT_FALSE(eventually([&] { return !player.process.running(); }, 1));
    player.click_close_button();
    expect_clean_exit(player);
}

TEST_F(RealWindow, VersionAndHelpWaitForAKey) {
    RunningPlayer player({"-v", "-?"});
    EXPECT_TRUE(eventually([&] { return std::ranges::max(player.picture().pixels) > 0; }));
    EXPECT_THAT(player.process.output(), HasSubstr("-s -smooth"));
    EXPECT_TRUE(player.process.running());
    ASSERT_TRUE(player.press_until("space", [&] { return !player.process.running(); }));
    expect_clean_exit(player);
}

TEST_F(RealWindow, WithoutADisplayOnlyTheTextsWork) {
    remove_display();
    // RunningPlayer would wait for a window that cannot appear, so the bare process is used.
    ChildProcess player(player_command());
    EXPECT_EQ(player.await_exit(), 1);
    EXPECT_THAT(player.errors(), HasSubstr("no display could be opened"));
    EXPECT_TRUE(fs::is_empty(desktop.temp()));

    EXPECT_THAT(output_of(player_command({"-v"})),
                StartsWith("QUENDRAL tarnquill+ 20080820.2133 "));
}

}  // namespace
}  // namespace quendral
