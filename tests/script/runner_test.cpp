/*
 * Checks scripts over several ticks: what holds a wait, how scripts run on top of each other, and
 * how commands get their requests served. The ScriptRunner tests call the runner one tick at a
 * time and set by hand the state that a wait looks at; run() already makes the first tick. The
 * ScriptRequests tests play a whole game, whose opening script makes the requests.
 */
#include <functional>

#include "core/input/controls.h"
#include "core/input/keyboard.h"
#include "data/state/current_map.h"
#include "data/state/shown_box.h"
#include "data/state/trail.h"
#include "script/running_scripts.h"
#include "support/play.h"
#include "world/camera.h"

namespace quendral {
namespace {

using namespace plot;

class ScriptRunner : public RunningScripts {
protected:
    void tick_with(std::initializer_list<Key> keys) {
        for (const Key key : keys) headless::set_key(key, true);
        setkeys();
        pollcontrols();
        tick();
        // Releasing the keys and reading them once more keeps a press to one tick, so the next
        // call finds none held.
        headless::release_all_keys();
        setkeys();
    }
};

TEST_F(ScriptRunner, AWaitCountsTicksInTheMiddleOfAnExpression) {
    // Local 0 is already on the stack as the wait begins and must last until it ends. The waits
    // are 1 * 2 - 1 = 1 and 2 * 2 - 1 = 3 ticks and yield 0, so 1 is marked after one tick and 2
    // three ticks later.
    run({For(Local(0), 1, 2, 1, {Mark(Local(0) + Cmd(Command::Wait, Local(0) * 2 - 1))})});
    for (const int expected : {0, 1, 1, 1, 12}) {
        EXPECT_EQ(marks(), expected);
        tick();
    }
}

TEST_F(ScriptRunner, WaitsLastAsLongAsTheirCause) {
    // NPC 3 is awaited by its kind, 2, and by its index, written -(3 + 1) = -4.
    npc[3].kind = 2;
    const auto hero = [](bool on) { walky[2] = on ? 4 : 0; };
    const auto walker = [](bool on) { npc[3].walkx = on ? -4 : 0; };
    // The NPC walks either way: it holds up WaitForAll only while NPCs are suspended.
    const auto led_walker = [&](bool on) {
        setsuspended(Suspend::NPCs, on);
        walker(true);
    };
    const auto camera = [](bool on) { set_camera_mode(on ? CameraMode::Pan : CameraMode::Free); };
    const auto box = [](bool on) { boxshown = on ? box_complete : box_closed; };
    // The box stays up either way: once advancing is suspended, the wait no longer holds.
    const auto advancing_box = [&](bool on) {
        box(true);
        setsuspended(Suspend::BoxAdvance, !on);
    };
    const std::pair<Node, std::function<void(bool)>> cases[] = {
        {Cmd(Command::WaitForHero, 2), hero},
        {Cmd(Command::WaitForNPC, 2), walker},
        {Cmd(Command::WaitForNPC, -4), walker},
        {Cmd(Command::WaitForCamera), camera},
        {Cmd(Command::WaitForAll), hero},
        {Cmd(Command::WaitForAll), camera},
        {Cmd(Command::WaitForAll), led_walker},
        {Cmd(Command::WaitForTextBox), box},
        {Cmd(Command::WaitForTextBox), advancing_box},
    };
    for (const auto& [wait, cause] : cases) {
        SCOPED_TRACE(wait.value);
        cause(true);
        run({wait, Mark(9)});
        tick();
        EXPECT_EQ(marks(), 0);
        cause(false);
        tick();
        EXPECT_EQ(marks(), 9);
    }
}

TEST_F(ScriptRunner, TheEndOfTheGameIsAwaitedForEver) {
    run({Cmd(Command::GameOver), Mark(1)});
    for (int ticks = 0; ticks < 5; ++ticks) tick();
    EXPECT_EQ(marks(), 0);
    EXPECT_EQ(running_script().state, ScriptState::Wait);
    EXPECT_EQ(errors(), Lines{});
}

TEST_F(ScriptRunner, KeyWaitsEndOnTheirOwnKeys) {
    run({Cmd(Command::WaitForKey, Control::Use), Mark(1), Cmd(Command::WaitScancode, Key::Q),
         Mark(2), Set(Global(1), Cmd(Command::WaitForKey, 99))});
    EXPECT_TRUE(script_awaits_key());
    tick_with({Key::Q});
    EXPECT_EQ(marks(), 0);
    tick_with({Key::Enter});
    // The script now waits for a scancode, which does not count as awaiting a key here.
    EXPECT_FALSE(script_awaits_key());
    tick_with({Key::W});
    EXPECT_EQ(marks(), 1);
    tick_with({Key::Q});
    tick_with({});
    EXPECT_EQ(marks(), 12);
    tick_with({Key::Esc, Key::A});
    EXPECT_EQ(global[1], 30);
}

TEST_F(ScriptRunner, AWaitStandsStillBeneathANewerScriptAndGoesOnAsThatEnds) {
    define(2, {Mark(2), Cmd(Command::Wait, 3), Mark(3)});
    run({Mark(1), Cmd(Command::Wait, 1), Mark(4)});
    trigger_script(2, "test");
    // Script 2 begins its wait in the first tick. In the fourth it marks 3 and ends, and script 1
    // goes on in that same tick to mark 4.
    for (const int expected : {12, 12, 12, 1234}) {
        tick();
        EXPECT_EQ(marks(), expected);
    }
    EXPECT_EQ(log_lines(), Lines{});
}

TEST_F(ScriptRunner, ScriptsStartedInOneTickRunNewestFirst) {
    define(1, {Mark(Local(0))});
    define(2, {Mark(Local(0))});
    trigger_script(1, "test", {5});
    trigger_script(2, "test", {6});
    // Script 2 is on top and marks 6 first, then script 1 marks 5 in the same tick. Here script 1
    // had not begun when 2 came on top of it, and the log lines are expected for that.
    tick();
    EXPECT_EQ(marks(), 65);
    EXPECT_EQ(log_lines(),
              (Lines{"WANTIMMEDIATE BUG", "[id 2] terminated, setting wantimmediate on [id 1]",
                     "wantimmediate ended on nowscript = -1"}));
}

Game game_opening_with(Block body) {
    // The body becomes the script that a new game opens with; tests add their maps, boxes and
    // scripts before playing.
    Game game;
    game.scripts[1] = compile(std::move(body));
    game.gen[Gen::NewGameScript] = 1;
    return game;
}

TEST(ScriptRequests, AreServedInTheTickThatMakesThem) {
    // Each command relies on the one before: TakeDoor needs map 1 to be current, and CurrentMap
    // must already answer 2. Door 0 of map 1 leads to door 0 of map 2, at 7, 8.
    Game game =
        game_opening_with({Cmd(Command::TeleportToMap, 1, 3, 4), Cmd(Command::TakeDoor, 0),
                           Set(Global(0), Cmd(Command::CurrentMap)), Cmd(Command::ShowTextBox, 1),
                           Cmd(Command::WaitForTextBox), Cmd(Command::ActivateNPC, 0)});
    game.maps[1].add_door(9, 9);
    game.maps[1].links.push_back({.source = 0, .destination = 0, .map = 2});
    game.maps[2].add_door(7, 8);
    game.maps[2].add_npc(1, 1)[NPCField::TextBox] = 2;
    game.boxes[1].lines[0] = "Arrived";
    game.boxes[2].lines[0] = "Welcome";

    Play play(game);
    ASSERT_TRUE(play.step_until([] { return shows("Arrived"); }, 20));
    EXPECT_EQ(global[0], 2);
    EXPECT_EQ(play.tile(), (Point{7, 8}));
    play.dismiss_box();
    EXPECT_TRUE(play.step_until([] { return shows("Welcome"); }, 20));
}

TEST(ScriptRequests, ABattleHandsItsResultToTheScript) {
    // The added 10 tells a stored result of 0 from a global not yet written. Here the battle gives
    // 1, so 11 is stored.
    Play play(game_opening_with({Set(Global(0), Cmd(Command::FightFormation, 0) + 10)}));
    EXPECT_EQ(global[0], 0);
    ASSERT_TRUE(play.step_until([&] {
        play.use();
        return global[0] != 0;
    }));
    EXPECT_EQ(global[0], 11);
    EXPECT_EQ(wantbattle, none);
}

TEST(ScriptRequests, ACommandThatSetsOffAnotherScriptRunsOnlyOnce) {
    // Box 1 sets off script 2 through its next action, where -2 names the script. It runs on top
    // while the command that caused it is still in hand; running that command again could count
    // twice. Script 1 then reads 1 and stores 11.
    Game game = game_opening_with({Cmd(Command::ShowTextBox, 1), Cmd(Command::Wait, 1),
                                   Cmd(Command::DismissTextBox), Set(Global(1), Global(0) + 10)});
    game.scripts[2] = compile({Inc(Global(0))});
    game.boxes[1].actions.next = {.condition = -1, .value = -2};

    Play play(game);
    play.step(3);
    EXPECT_EQ(global[0], 1);
    EXPECT_EQ(global[1], 11);
}

}  // namespace
}  // namespace quendral
