/*
 * Runs compiled scripts in the real player, to test the debugger's keys and views and to see that
 * endless scripts still let the program be closed. A helper makes a given block the opening script
 * of a new game and writes the archive. Each test then starts that archive and goes by the text on
 * the screen or by files the player writes.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "gamebuilder/script.h"
#include "platform/keys.h"
#include "window/running_player.h"

namespace quendral {
namespace {

using namespace plot;

// Script 1 is taken by the opening, so a caller's own scripts need other numbers. Skipping the
// title and the load menu lets the opening run without a key.
void write_game_opening_with(Game game, Block body) {
    game.scripts[1] = compile(std::move(body), {.name = "opening", .arguments = 0});
    game.gen[Gen::NewGameScript] = 1;
    game.set_option(GameOption::SkipTitle);
    game.set_option(GameOption::SkipLoadMenu);
    write_archive(game, "scripts.rpg");
}

TEST(ScriptsInAWindow, TheDebuggerStepsAndShowsItsViews) {
    const Desktop desktop;
    // The same node serves both scripts: in the opening it is the loop counter, in `double` the
    // argument.
    const Node i = Local(0);
    Game game;
    game.scripts[2] =
        compile({Inc(Global(3), i), Return(i * 2)}, {.name = "double", .arguments = 1});
    write_game_opening_with(game, {Cmd(Command::WaitScancode, Key::S),
                                   For(i, 1, 9, 1, {Set(Local(1), Call(2, i + 20))})});
    RunningPlayer player({"scripts.rpg"});
    ASSERT_TRUE(player.press_until_text("F10", "waitscancode(31)"));
    ASSERT_TRUE(player.press_until_text("F10", "opening:1/2 cmd244"));
    // The step key is also the key that the script waits for: under load, one press has been seen
    // to leave the script waiting.
    ASSERT_TRUE(player.press_until_text("s", "(var0,1,9,1)"));

    // In the first round i is 1, so the call gets 1 + 20 = 21. The callee adds 21 to global 3 and
    // returns 21 * 2 = 42.
    const std::pair<const char*, const char*> stops[] = {
        {"s", "(1,20)"},      {"n", "Called #1"},         {"s", "(global3,21)"},
        {"v", "arg0="},       {"v", "Global variables:"}, {"v", "(global3,21)"},
        {"f", "return (42)"},
    };
    // One press for each stop, as a repeated one would step too far. The text must appear before
    // the next key is sent.
    for (const auto& [key, text] : stops) {
        player.press(key);
        ASSERT_TRUE(player.await_text(text)) << key;
    }
    player.press("u");
    ASSERT_TRUE(eventually([&] { return !player.shows("return (42)"); }));
    ASSERT_TRUE(player.await_text("ble double"));  // the call, wrapped, and the callee's root

    player.press("Next");
    ASSERT_TRUE(eventually([&] { return !player.shows("ble double"); }));
    EXPECT_TRUE(player.press_until("w", [&] { return !player.shows("Called #1"); }));
}

TEST(ScriptsInAWindow, AScriptThatNeverWaitsYieldsToTheCloseButtonAndToSignals) {
    const Desktop desktop;
    write_game_opening_with({}, {Cmd(Command::ShowValue, 4711), Cmd(Command::WaitForKey, 99),
                                 Cmd(Command::SetStringFromTable, 0, Text("looping")),
                                 Cmd(Command::Trace, 0), While(1, {})});
    // Here 0 stands for the close button.
    for (const int signal : {0, SIGINT, SIGTERM, SIGHUP}) {
        // A "looping" left in the log by the previous round would end the wait for it too early.
        clear_log();
        RunningPlayer player({"scripts.rpg"});
        ASSERT_TRUE(player.await_text("4711"));
        // The trace comes after the wait for a key and right before the endless loop, so its line
        // in the log shows that the script has got that far.
        ASSERT_TRUE(player.press_until(
            "z", [] { return read_text("g_debug.txt").find("looping") != std::string::npos; }));
        if (signal != 0) {
            player.process.send_signal(signal);
        } else {
            player.click_close_button();
        }
        EXPECT_EQ(player.process.await_exit(), 0) << signal;
    }
}

TEST(ScriptsInAWindow, ALoopOfSlowCommandsYieldsToTheCloseButton) {
    const Desktop desktop;
    write_game_opening_with({}, {While(1, {Cmd(Command::SaveInSlot, 32)})});
    RunningPlayer player({"scripts.rpg"});
    // A save file with something in it shows that the loop is running before the window is asked
    // to close.
    ASSERT_TRUE(eventually([] { return !read_text("scripts.sav").empty(); }));
    player.click_close_button();
    EXPECT_EQ(player.process.await_exit(), 0);
}

}  // namespace
}  // namespace quendral
