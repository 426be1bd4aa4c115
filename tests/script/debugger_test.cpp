/*
 * Drives the script debugger through key presses and checks what it draws and where the scripts
 * stop. The fixture compiles one or two small scripts, starts the first and switches to
 * interactive mode; after that, each command taps a key, lets the play run two steps and answers
 * with the statement chain of the running script. The tests depend on the order of their keys,
 * because the selected script, the page and the scroll carry over from one to the next. Two tests
 * use a plain Play instead, to cover a game without scripts and the list that doesn't stop them.
 */
#include "script/debugger.h"

#include "core/input/keyboard.h"
#include "gamebuilder/script.h"
#include "script/running_scripts.h"
#include "script/statement_chain.h"
#include "support/play.h"

namespace quendral {
namespace {

using namespace plot;

// Script 1 is about to start, and the debugger has stopped it.
class Debugging : public Play {
public:
    explicit Debugging(Block main, Block helper = {}) : Play(game_with(main, helper)) {
        // The game needs these steps to open before a script is triggered, and the three below
        // bring the debugger to its first stop.
        step(5);
        trigger_script(1, "test");
        state().debugmode = debug_mode::interactive;
        step(3);
    }

    // Answers where the scripts stand at the next stop.
    std::string command(Key key) {
        tap(key);
        step(2);
        return render_statement_chain(none);
    }

private:
    static Game game_with(const Block& main, const Block& helper) {
        Game game;
        game.scripts[1] = compile(main, {.name = "main", .arguments = 0});
        // The helper's one argument is its Local(0), shown as arg0, and its variables start at
        // Local(1).
        game.scripts[2] = compile(helper, {.name = "helper", .arguments = 1});
        return game;
    }
};

const Node i = Local(0);

// 7 matches no case, so the switch takes its else branch and calls the helper with 8. The loop's
// head appears twice, as it is tested again after its single round.
TEST(ScriptDebugger, SingleStepsShowEachStatementWithItsValues) {
    Debugging debugger({For(i, 1, 1, 1, {Set(Global(3), i + 4)}),
                        Switch(7, {{{6}, {}}, {{}, {Call(2, 8)}}}), Cmd(Command::Wait, 50)},
                       {If(i, {Return(i)})});
    for (const char* expected : {
             "main:1/3 for():5/5 (var0,1,1,1)",
             "main:1/3 for():5/5 do: setvar:2/2 add (1,4)",
             "main:1/3 for():5/5 do: setvar (global3,5)",
             "main:1/3 for():5/5 do",
             "main:1/3 for",
             "main:1/3 for():5/5 (var0,1,1,1)",
             "main:2/3 switch(7) else: helper (8)",
             "main:2/3 switch(7) else: helper helper: if() then: return (8)",
         }) {
        EXPECT_EQ(debugger.command(Key::S), expected);
    }
    EXPECT_TRUE(shows("main:2/3 switch(7) else: helper helper:", Ui::Description));
    EXPECT_TRUE(shows("if() then: return (8)", Ui::Description));
    EXPECT_TRUE(shows("Called #1", Ui::Text));
    // Chain 0 is the caller's alone; the chain of the running script includes its callers.
    EXPECT_EQ(render_statement_chain(0), "main:2/3 switch(7) else: helper");
    EXPECT_EQ(debugger.state().debugmode, debug_mode::interactive);

    // Space lets the tick run on, so the helper returns and main reaches its wait.
    EXPECT_EQ(debugger.command(Key::Space), "main:3/3 cmd1");
    EXPECT_TRUE(shows("wait(50)", Ui::Selected));
    EXPECT_EQ(log_lines().size(), 1U) << "only the line that opens the game";
}

TEST(ScriptDebugger, ABlockWithoutANameStillCountsItsArguments) {
    Debugging debugger({Flow(static_cast<FlowId>(8), {Cmd(Command::Wait, 50), Set(Global(0), 1)})});
    // The doubled colon is where the block's name would stand. Main has a single statement and so
    // shows no position of its own.
    EXPECT_EQ(debugger.command(Key::Space), "main: :1/2 cmd1");
}

TEST(ScriptDebugger, AScriptRunByIdIsShownAsCalled) {
    Debugging debugger({Cmd(Command::RunScriptById, 2, 5)}, {Cmd(Command::Wait, 50)});
    debugger.command(Key::Space);
    EXPECT_TRUE(shows("Called #1 by ID", Ui::Text));
    EXPECT_TRUE(shows("wait(50)", Ui::Selected));
}

// F runs the whole helper and stops with the sum ready, 2 * 3 + 1 = 7. U then finishes the do
// block, third statement included.
TEST(ScriptDebugger, StepOverAndOutSkipWhatIsDeeper) {
    Debugging debugger({Do({Set(i, 1), Set(i, Call(2) + 1), Set(i, 3)}), Set(i, 4)},
                       {Return(Node(2) * 3)});
    EXPECT_EQ(debugger.command(Key::S), "main:1/2 do:1/3 setvar (var0,1)");
    EXPECT_EQ(debugger.command(Key::F), "main:1/2 do:2/3 setvar (var0,7)");
    EXPECT_EQ(debugger.command(Key::U), "main:1/2 do");
}

TEST(ScriptDebugger, RunsToAnotherScriptAndBackToTheSelectedOne) {
    Debugging debugger({Set(i, 1), Call(2, 2), Cmd(Command::Wait, 50)},
                       {Inc(Global(0)), Cmd(Command::Wait, 2), If(i, {Call(2, i - 1)})});
    EXPECT_EQ(debugger.command(Key::N), "main:2/3 helper helper");
    // The stop comes before the helper's first statement.
    EXPECT_EQ(global[0], 0);

    // PageDown selects main, the script W runs back to. The helper calls itself with 2, 1 and 0,
    // which adds 3 to the global, and waits 2 ticks each time, so the return takes more steps than
    // a command allows.
    debugger.command(Key::PageDown);
    debugger.command(Key::W);
    debugger.step(30);
    EXPECT_EQ(render_statement_chain(none), "main:2/3 helper");
    EXPECT_EQ(global[0], 3);
}

TEST(ScriptDebugger, SwitchesOffWhileAStepCommandIsUnderWay) {
    Debugging debugger({Cmd(Command::Wait, 500)});
    // No other script ever starts, so this command is still looking for one when F10 comes.
    debugger.command(Key::N);
    debugger.command(Key::F10);
    EXPECT_EQ(debugger.state().debugmode, debug_mode::off);
    EXPECT_FALSE(shows("# Name"));
}

TEST(ScriptDebugger, PagesThroughVariables) {
    Debugging debugger({Call(2, 77)}, {Set(Local(13), -5), Return(6), Cmd(Command::Wait, 50)});
    global[31] = 123;
    debugger.command(Key::Space);
    debugger.command(Key::V);
    EXPECT_TRUE(shows("Return value = 6"));
    // Local(13) makes 14 locals in all, and the first is the argument.
    EXPECT_TRUE(shows("13 local variables and 1 arguments:"));
    EXPECT_EQ(find_text("arg0="), (TextSpot{1, 165, uicolors[Ui::Text]}));
    EXPECT_EQ(find_text("77"), (TextSpot{41, 165, uicolors[Ui::Description]}));
    debugger.command(Key::Equals);
    EXPECT_TRUE(shows("var12="));
    EXPECT_FALSE(shows("var1="));
    debugger.command(Key::PageDown);
    EXPECT_TRUE(shows("Has no variables"));

    // The same key moves on from the local variables to the global ones.
    debugger.command(Key::V);
    debugger.command(Key::KeypadPlus);
    EXPECT_EQ(find_text("123"), (TextSpot{241, 192, uicolors[Ui::Description]}));

    debugger.command(Key::F10);
    EXPECT_EQ(debugger.state().debugmode, debug_mode::off);
    EXPECT_FALSE(shows("Global variables:"));
}

TEST(ScriptDebugger, ScrollingUpStopsOnlyAtTheFirstVariable) {
    Debugging debugger({Set(Local(19), 1), Call(2, 5), Cmd(Command::Wait, 50)},
                       {Set(Local(4), 9), Cmd(Command::Wait, 50)});
    debugger.command(Key::V);
    debugger.command(Key::Equals);
    debugger.command(Key::Equals);
    EXPECT_TRUE(shows("var8="));

    // The selection follows into the helper, whose five variables all lie above the scroll.
    debugger.command(Key::N);
    // Local(4) is var3, the helper's last. One scroll up must bring it into view without jumping
    // to the top, where arg0 is.
    debugger.command(Key::Minus);
    EXPECT_TRUE(shows("var3="));
    EXPECT_FALSE(shows("arg0="));
}

TEST(ScriptDebugger, TheSelectionOutlastsTheList) {
    Debugging debugger({Call(2, 1)}, {Cmd(Command::Wait, 500)});
    debugger.command(Key::Space);
    debugger.command(Key::PageDown);
    EXPECT_TRUE(shows("main", Ui::Selected));
    // F10 goes round from interactive to off, to the list and back to interactive, and main must
    // stay selected throughout.
    debugger.command(Key::F10);
    debugger.press(Key::F10);
    debugger.step(2);
    EXPECT_TRUE(shows("# Name"));
    debugger.press(Key::F10);
    debugger.step(2);
    EXPECT_EQ(debugger.state().debugmode, debug_mode::interactive);
    EXPECT_TRUE(shows("main", Ui::Selected));
    EXPECT_FALSE(shows("helper", Ui::Selected));
}

TEST(ScriptDebugger, WithoutScriptsItStillStopsEachTick) {
    Play play(Game{});
    play.state().debugmode = debug_mode::interactive;
    for (int tick = 0; tick < 3; ++tick) {
        play.step(2);
        EXPECT_TRUE(shows("Advanced debug mode: no scripts", Ui::Description));
        EXPECT_TRUE(shows("# Name", Ui::Text));
        // Space ends this stop, so that the next round finds a new one.
        play.tap(Key::Space);
    }
}

TEST(ScriptDebugger, TheLowerMeterShowsTheShareOfTheHeapInUse) {
    // The highest local used makes a quarter of the heap, and a quarter of the 320 pixel width is
    // 80, so pixel 79 is the last one lit.
    Debugging debugger({Set(Local(heap_words / 4 - 1), 1)});
    EXPECT_EQ(pixel(79, 3), uicolors[Ui::SelectedBlink]);
    EXPECT_EQ(pixel(80, 3), uicolors[Ui::Background]);
    EXPECT_EQ(pixel(79, 1), uicolors[Ui::Background]);
}

TEST(ScriptDebugger, TheListLeavesTheScriptsRunning) {
    Game game;
    game.scripts[1] = compile({Cmd(Command::WaitForKey, 0)}, {.name = "a name of great length"});
    game.scripts[2] = compile({Cmd(Command::Wait, 100)});
    game.gen[Gen::NewGameScript] = 1;
    Play play(game);
    play.press(Key::F10);
    EXPECT_TRUE(shows("waitforkey(0)"));
    // The list cuts a name after 14 characters.
    EXPECT_TRUE(shows("a name of grea"));
    EXPECT_FALSE(shows("great"));

    trigger_script(2, "test");
    play.step(3);
    EXPECT_EQ(find_text("Suspended"), (TextSpot{185, 183, uicolors[Ui::Text]}));
    // The wait has counted down from 100 with the list open. The newer script stands above the one
    // it suspends.
    EXPECT_EQ(find_text("wait(98)"), (TextSpot{185, 174, uicolors[Ui::Text]}));
}

}  // namespace
}  // namespace quendral
