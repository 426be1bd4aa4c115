// The commands on variables, saves, sound, colours, clocks and input.
#include "core/video/palette.h"
#include "data/state/script_memory.h"
#include "script/commands/steps.h"
#include "support/headless.h"
#include "support/screen.h"
#include "world/timers.h"

namespace quendral {
namespace {

using enum Command;

TEST(ControlCommands, UnknownIdsAndCalls) {
    Game game;
    // Returns the first argument less the second, so the call through trigger 0 with 9 and 2
    // yields 7 only if the arguments keep their order.
    game.scripts[2] = plot::compile({plot::Return(plot::Local(0) - plot::Local(1))});
    game.triggers[0] = {.script = 2};
    // This trigger has a name but no script, so running it yields -1 and logs that name.
    game.triggers[1] = {.name = "lost"};
    // Both sides of the comparison below seed with 5 just before drawing, so the two draws must be
    // equal. Without the second seed the right side would take the next number of the sequence.
    const plot::Node draw = plot::Random(0, 30000);
    const std::vector<Step> steps{
        {Cmd(RunScriptById, first_trigger, 9, 2), 7},
        {Cmd(static_cast<Command>(14), 1)},
        {Cmd(static_cast<Command>(400), 1)},
        {Cmd(RunScriptById, first_trigger + 1), -1, {"Scripterr: Script lost is not imported"}},
        {Cmd(Noop), 0, {"Scripterr: encountered clean noop"}},
        {Cmd(SetDeathScript, 2)},
        {Cmd(ReadGeneral, 42), 2},
        {Cmd(SetDeathScript, -2)},
        {Cmd(ReadGeneral, 42), 0},
        {(Cmd(SeedRandom, 5) + draw) == (Cmd(SeedRandom, 5) + draw), 1},
    };
    expect_steps(game, steps);
}

TEST(VariableCommands, TagsGlobalsAndGeneralWords) {
    // Tags 0 and 1 cannot be switched on, and 1999 is the last that can; any value but 0 counts as
    // on, even -4. A negative id asks whether the tag is off, so -2000 yields 1. Globals end at
    // 4095 and report an access beyond that, whereas writes to general word 105 and map word 20
    // are dropped silently and read back as 0.
    const std::vector<Step> steps{
        {Cmd(SetTag, 1, 1)},
        {Cmd(SetTag, 1999, -4)},
        {Cmd(SetTag, 2000, 1)},
        {Cmd(CheckTag, 0), 0},
        {Cmd(CheckTag, 1), 0},
        {Cmd(CheckTag, 1999), 1},
        {Cmd(CheckTag, -2000), 1},
        {Cmd(WriteGlobal, 4095, 8)},
        {Cmd(ReadGlobal, 4095), 8},
        {Cmd(ReadGlobal, 4096), 0, {"Scripterr: Cannot read global 4096. out of range"}},
        {Cmd(WriteGlobal, -1, 1), 0, {"Scripterr: Cannot write global -1. out of range"}},
        {Cmd(WriteGeneral, 104, 6)},
        {Cmd(WriteGeneral, 105, 6)},
        {Cmd(ReadGeneral, 104), 6},
        {Cmd(ReadGeneral, 105), 0},
        {Cmd(WriteMapWord, 19, 3)},
        {Cmd(WriteMapWord, 20, 3)},
        {Cmd(ReadMapWord, 19), 3},
        {Cmd(ReadMapWord, 20), 0},
    };
    expect_steps({}, steps);
}

TEST(SaveCommands, SlotsAndTheirGlobals) {
    const plot::Node a = plot::Global(7);
    const plot::Node b = plot::Global(8);
    // Slots run from 1 to 32, so saving in 33 does nothing. ImportGlobals with a last id of -1
    // only yields the saved value: 70000 comes back while the live global stays 1. ExportGlobals
    // ignores the ranges 8 to 7 and 8 to 1025, so the slot still holds 0 for global 8 until the
    // range 8 to 8 stores 2. Importing 7 to 8 then gives 70000 + 2.
    const std::vector<Step> steps{
        {plot::Set(a, 70000), 70000},
        {Cmd(SaveInSlot, 32)},
        {Cmd(SaveInSlot, 33)},
        {Cmd(SaveSlotUsed, 32), 1},
        {Cmd(SaveSlotUsed, 33), 0},
        {Cmd(LastSaveSlot), 0},
        {plot::Set(a, 1) + plot::Set(b, 2), 3},
        {Cmd(ImportGlobals, 32, 7, -1), 70000},
        {a, 1},
        {Cmd(ExportGlobals, 32, 8, 7)},
        {Cmd(ExportGlobals, 32, 8, 1025)},
        {Cmd(ImportGlobals, 32, 8, -1), 0},
        {Cmd(ExportGlobals, 32, 8, 8)},
        {plot::Set(b, 0)},
        {Cmd(ImportGlobals, 32, 7, 8)},
        {a + b, 70002},
        {Cmd(DeleteSave, 32)},
        {Cmd(SaveSlotUsed, 32), 0},
        {Cmd(LoadFromSlot, 32)},  // nothing to wait for
    };
    expect_steps({}, steps);
}

TEST(SaveCommands, MenuSavesOnlyWhenAskedTo) {
    // SaveMenu yields the slot it saved in, or 0 when cancelled. SaveMenuMaybe with 0 yields the
    // chosen slot without writing it, so slot 1 is still unused afterwards. A cancelled LoadMenu
    // yields -1.
    const std::vector<Step> steps{
        {Cmd(Wait, 5)},
        {Cmd(SaveMenu), 0},
        {Cmd(SaveMenuMaybe, 0), 1},
        {Cmd(SaveSlotUsed, 1), 0},
        {Cmd(SaveMenu), 1},
        {Cmd(SaveSlotUsed, 1), 1},
        {Cmd(LoadMenu, 0), -1},
    };
    StepsPlay play({}, steps);
    ASSERT_TRUE(play.step_until([] { return shows("CANCEL"); }, 20));
    // Esc cancels the first menu, Down and Enter choose slot 1 in the second, Enter alone saves
    // there in the third, and the last Esc leaves the load menu.
    for (const Key key : {Key::Esc, Key::Down, Key::Enter, Key::Enter, Key::Esc}) play.tap(key);
    play.finish();
}

TEST(SaveCommands, LoadingEndsTheScript) {
    Game game;
    game.gen[Gen::NewGameScript] = 1;
    // The load replaces the 20 by the saved 10 and ends the script, so 30 is never written. A
    // StepsPlay would not do here, since its end mark would never be set.
    game.scripts[1] =
        plot::compile({Cmd(WriteGlobal, 1, 10), Cmd(SaveInSlot, 2), Cmd(WriteGlobal, 1, 20),
                       Cmd(LoadFromSlot, 2), Cmd(WriteGlobal, 1, 30)});
    Play play(game);
    play.step(10);
    EXPECT_EQ(global[1], 10);
    EXPECT_THAT(play_log(), testing::IsEmpty());
}

TEST(SaveCommands, ASlotCutShortIsNotWaitedFor) {
    // The wait holds the script until finish() taps X, which leaves time to write the file after
    // the play has been built. The slot counts as used, but loading it fails, so the script must
    // go on to its end. The log counts slots from 0 and calls slot 1 slot 0.
    const std::vector<Step> steps{
        {Cmd(WaitForKey, 99), ordinal(Key::X)},
        {Cmd(SaveSlotUsed, 1), 1},
        {Cmd(LoadFromSlot, 1), 0, {"LoadGameSlot: slot 0 is cut short"}},
    };
    StepsPlay play({}, steps);
    write_words(play.sandbox.path("game.sav"), {3, 0});
    play.finish();
}

TEST(SaveCommands, ExitFromTheLoadMenuEndsThePlay) {
    Game game;
    game.gen[Gen::NewGameScript] = 1;
    // Leaving this menu ends the whole play and not just the command, so the test waits for the
    // play to finish and has no end mark to check.
    game.scripts[1] = plot::compile({Cmd(SaveInSlot, 1), Cmd(Wait, 5), Cmd(LoadMenu, 1)});
    Play play(game);
    ASSERT_TRUE(play.step_until([] { return shows("Exit"); }, 20));
    play.cancel();
    EXPECT_TRUE(play.step_until_finished(20));
}

TEST(SoundCommands, SongsVolumeAndRemapping) {
    Game game;
    // Indexing creates the entry, which makes 5 the highest sound and 2 the highest song.
    game.sounds[5];
    game.songs[2];
    // Volume is limited to 255 and kept in steps of 17, so 47 falls to 34. Remapping id 8 has no
    // effect. Once id 2 is remapped to 5, the answers for the other ids change as well: 3, which
    // played before, yields 0, and 9, which did not, yields -1. Clearing the entry for 2 makes
    // PlaySound yield 0 for it, too.
    const std::vector<Step> steps{
        {Cmd(PlaySong, 2)},
        {Cmd(CurrentSong), 2},
        {Cmd(StopSong)},
        {Cmd(CurrentSong), -1},
        {Cmd(SetMusicVolume, 999)},
        {Cmd(GetMusicVolume), 255},
        {Cmd(SetMusicVolume, 47)},
        {Cmd(GetMusicVolume), 34},
        {Cmd(PlaySound, 3, 0, 1), -1},
        {Cmd(PlaySound, 9, 0, 0), 0},
        {Cmd(SetSfxRemap, 8, 5)},
        {Cmd(SfxRemapState), 0},
        {Cmd(SetSfxRemap, 2, 5)},
        {Cmd(PlaySound, 2, 0, 0), -1},
        {Cmd(PlaySound, 3, 0, 0), 0},
        {Cmd(PlaySound, 9, 0, 0), -1},
        {Cmd(PauseSound, 3), -1},
        {Cmd(StopSound, 9), 0},
        {Cmd(ClearSfxRemap, 2)},
        {Cmd(PlaySound, 2, 0, 0), 0},
        {Cmd(SfxRemapState), 8},
    };
    expect_steps(game, steps);
    expect_steps(game, {{Cmd(SfxRemapState), 0}});  // the next game starts without remapping
}

TEST(PaletteCommands, Colours) {
    Game game;
    game.master_palettes[0][9] = {10, 20, 31};
    game.master_palettes[1][9] = {1, 2, 3};
    // A colour with 0xFF in its top byte is too large for an int; the cast keeps its bits and
    // gives the negative number that the script holds.
    const auto word = [](unsigned color) { return static_cast<int>(color); };
    // ReadColor and WriteColor use a scale of 0 to 63: 10 / 4 = 2.5 rounds to 2, and 255 reads as
    // 64. TweakPalette adds in steps of four and clamps, so (10, 20, 31) becomes (0, 24, 255),
    // whose mean, 93 or 0x5D, is the grey. The range 10 to 9 is empty, while -5 to 9 starts at 0.
    // Writing 1 stores 4 + 3 = 7, and 99 counts as 63 and stores 255. LoadPalette ignores 2, which
    // does not exist.
    const std::vector<Step> steps{
        {Cmd(ReadColor, 9, 0), 2},  // 2.5
        {Cmd(ReadColor, 9, 3), 0},
        {Cmd(TweakPalette, -3, 1, 99, 9, 9)},
        {Cmd(ReadMasterColor, 9), 0x0018FF},
        {Cmd(GreyscalePalette, 10, 9)},
        {Cmd(GreyscalePalette, -5, 9)},
        {Cmd(ReadMasterColor, 9), 0x5D5D5D},
        {Cmd(WriteColor, 9, 0, 0)},
        {Cmd(WriteColor, 9, 1, 1)},
        {Cmd(WriteColor, 9, 2, 99)},
        {Cmd(ReadMasterColor, 9), 0x0007FF},
        {Cmd(ReadColor, 9, 2), 64},
        {Cmd(LoadPalette, 1)},
        {Cmd(LoadPalette, 2)},
        {Cmd(ReadMasterColor, 9), 0x010203},
        {Cmd(ResetPalette)},
        {Cmd(ReadMasterColor, 9), 0x0A141F},
        {Cmd(Rgb, 300, -5, 16), word(0xFFFF0010)},
        {Cmd(ExtractColor, 0x123456, 1), 0x34},
        {Cmd(WriteMasterColor, 255, 0x123456)},
        {Cmd(ReadMasterColor, 255), word(0xFF123456)},
    };
    expect_steps(game, steps);
}

TEST(PaletteCommands, FadeOutReachesItsColour) {
    // The colour uses the same scale as WriteColor: 1 becomes 7, and 99 is cut to the top and
    // becomes 255.
    StepsPlay play({}, {{Cmd(Wait, 5)}, {Cmd(FadeScreenOut, 0, 1, 99)}});
    play.finish();
    EXPECT_EQ(headless::window().palette[77] & 0xFFFFFF, 0x0007FF);
}

TEST(PaletteCommands, ChangesShowOnlyAfterAnUpdateOrAFade) {
    // Stops the script after each write, so that the test can look at the window before and after
    // the command that shows the colour.
    const plot::Node pause = Cmd(WaitScancode, Key::J);
    const std::vector<Step> steps{
        {Cmd(Wait, 5)},       {Cmd(WriteMasterColor, 77, 0x102030)}, {pause},
        {Cmd(UpdatePalette)}, {Cmd(WriteMasterColor, 77, 0x405060)}, {pause},
        {Cmd(FadeScreenIn)},
    };
    const auto shown = [] { return headless::window().palette[77] & 0xFFFFFF; };
    StepsPlay play({}, steps);
    play.step(10);
    EXPECT_NE(shown(), 0x102030);
    play.tap(Key::J);
    // By now the script has also written 0x405060, so this check proves as well that the second
    // write is not yet visible.
    EXPECT_EQ(shown(), 0x102030);
    play.tap(Key::J);
    EXPECT_EQ(shown(), 0x405060);
}

TEST(ClockCommands, Timers) {
    // An argument of -1 leaves that setting alone: timer 1 keeps everything through the second
    // call, and timer 2 keeps its speed of 3 when it is set again after expiring. Timer 3 is
    // stopped before the wait and so still reads 9. Timer ids end at 15, and 16 reads as 0.
    const std::vector<Step> steps{
        {Cmd(SetTimer, 0, 75, -1, -1, 4, -1)},
        {Cmd(ReadTimer, 0), 75},
        {Cmd(ReadTimer, 16), 0},
        {Cmd(SetTimer, 1, 5, 900, -2, -1, 1)},
        {Cmd(SetTimer, 1, -1, -1, -1, -1, -1)},
        {Cmd(SetTimer, 2, 0, 3, -1, -1, -1)},
        {Cmd(SetTimer, 3, 9, 1, -1, -1, -1)},
        {Cmd(StopTimer, 3)},
        {Cmd(Wait, 6)},
        {Cmd(ReadTimer, 3), 9},
        {Cmd(SetTimer, 2, 50, -1, -1, -1, -1)},  // expired by now
    };
    StepsPlay play({}, steps);
    play.finish();
    // No speed was given, so this is the default. The count of 75 appears in string 4 as one
    // minute and 15 seconds.
    EXPECT_EQ(timerslot[0].speed, 18);
    EXPECT_EQ(strslot[4].text, "1:15");
    EXPECT_THAT(timerslot[1], testing::FieldsAre(5, 900, testing::_, -2, 1, none));
    EXPECT_EQ(timerslot[2].speed, 3);
}

TEST(ClockCommands, PlayTimeDateAndMilliseconds) {
    // Words 51 to 53 hold the days, hours and minutes played, so 1, 2 and 3 combine to 123.
    // Multiplying the stored milliseconds by 0 gives that step a fixed result, and the whole
    // division accepts any pause from 1000 to 1999 ms.
    const std::vector<Step> steps{
        {Cmd(WriteGeneral, 51, 1) + Cmd(WriteGeneral, 52, 2) + Cmd(WriteGeneral, 53, 3)},
        {Cmd(DaysOfPlay) * 100 + Cmd(HoursOfPlay) * 10 + Cmd(MinutesOfPlay), 123},
        {Cmd(SystemYear) * 10000 + Cmd(SystemMonth) * 100 + Cmd(SystemDay), 2008'08'20},
        {Cmd(SystemHour) * 10000 + Cmd(SystemMinute) * 100 + Cmd(SystemSecond), 21'33'05},
        {Cmd(Wait, 5)},
        {plot::Set(plot::Global(1), Cmd(Milliseconds)) * 0},
        {Cmd(Wait, 20)},
        {(Cmd(Milliseconds) - plot::Global(1)) / 1000, 1},
    };
    expect_steps({}, steps);
}

TEST(InputCommands, KeysJoystickAndMouse) {
    // J reads as 3 when newly pressed and as 1 while held. Joystick buttons count from 1, so the
    // bits 0b100 are button 3, and joystick 9 is clamped to 3. Axes are scaled and rounded to
    // even: -0.5 * 3 = -1.5 gives -2, and 0.25 * 10 = 2.5 gives 2. The region moves the mouse from
    // (200, 50) to (100, 90); InitMouse lifts it, and x is 200 again.
    const std::vector<Step> steps{
        {Cmd(WaitScancode, Key::J)},
        {Cmd(KeyVal, Key::J), 3},
        {Cmd(Wait, 1)},
        {Cmd(KeyVal, Key::J), 1},
        {Cmd(KeyVal, 127), 0, {"invalid scancode keyval(127)"}},
        {Cmd(KeyIsPressed, Key::J, 0), 1},
        {Cmd(KeyIsPressed, Key::K, 0), 0},
        {Cmd(KeyIsPressed, 130, 9), 1},
        {Cmd(KeyIsPressed, 130, 2), 0},
        {Cmd(KeyIsPressed, 144, 3), 1},
        {Cmd(KeyIsPressed, 145, 3), 0},
        {Cmd(KeyIsPressed, 147, 3), 0},
        {Cmd(JoystickButton, 3, 3), 1},
        {Cmd(JoystickButton, 2, 3), 0},
        {Cmd(JoystickAxis, 0, 3, 3), -2},
        {Cmd(JoystickAxis, 1, 10, 3), 2},
        {Cmd(MouseRegion, 0, 100, 90, 999)},
        {Cmd(MouseX), 100},
        {Cmd(MouseY), 90},
        {Cmd(InitMouse), 1},
        {Cmd(MouseX), 200},
        {Cmd(MouseButton, 0), 0},
        {Cmd(MouseButton, 1), 1},
        {Cmd(MouseButton, 2), 0},
        {Cmd(PutMouse, 999, 7)},
        {Cmd(MouseX), 319},
    };
    StepsPlay play({}, steps);
    headless::set_joystick(3, {{.buttons = 0b100, .x = -0.5, .y = 0.25}});
    headless::set_mouse({{.x = 200, .y = 50, .buttons = 0b110}});
    // The first step waits for this key, so the joystick and the mouse are already set when the
    // later steps read them.
    play.hold(Key::J);
    play.finish();
}

}  // namespace

}  // namespace quendral
