// From the title to the end of a play: screens, loading, defeat, timers and the debug keys.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/host.h"
#include "core/input/timing.h"
#include "core/video/palette.h"
#include "data/saves/save_file.h"
#include "data/state/camera_position.h"
#include "data/state/current_map.h"
#include "data/state/inventory.h"
#include "data/state/script_memory.h"
#include "data/state/trail.h"
#include "gamebuilder/script.h"
#include "menus/menu_stack.h"
#include "support/headless.h"
#include "support/play.h"
#include "world/camera.h"
#include "world/prepare_map.h"
#include "world/quit_prompt.h"
#include "world/song.h"
#include "world/timers.h"
#include "world/title_screen.h"
#include "world/walkers.h"

namespace quendral {
namespace {

using namespace plot;
using testing::ElementsAre;

// The top left pixel has this color at the title and 0 on the map, which is how the tests tell the
// two apart.
constexpr int title_color = 66;

// Script 1 counts its runs in global 0 and keeps its argument in global 1.
Game titled_game() {
    Game game;
    game.backdrops[1] = Game::Solid{title_color};
    game.gen[Gen::TitleBackdrop] = 1;
    game.scripts[1] = compile({Inc(Global(0)), Set(Global(1), Local(0))});
    return game;
}

TEST(PlayLoop, TheTitleLeadsToANewGameAndComesBackAfterIt) {
    Game game = titled_game();
    game.songs[1].name = "Overture";
    // The record holds the song's number plus one, so 2 plays song 1.
    game.gen[Gen::TitleSong] = 2;
    game.gen[Gen::NewGameScript] = 1;
    Play play(game, StartAt::FirstScreen);
    EXPECT_FALSE(fadedin);
    play.step();
    EXPECT_TRUE(fadedin);
    EXPECT_EQ(pixel(0, 0), title_color);
    EXPECT_EQ(cursong, 1);

    play.tap(Key::A);
    EXPECT_EQ(global[0], 1);
    EXPECT_EQ(cursong, none);
    // This step is left half done and the timer still has most of its 50 ticks to go when the
    // defeat comes. Both would reach into the next game if a new game did not reset them.
    play.press(Key::Right);
    timerslot[0] = {.count = 50, .speed = 1, .trigger = timer_trigger::game_over};
    partydead = true;
    play.step(3);
    EXPECT_EQ(pixel(0, 0), title_color);

    play.tap(Key::A);
    // Longer than the 50 ticks of the old timer. Had it survived, its game over would have brought
    // back the title and its color.
    play.step(60);
    // 100 is tile 5 at 20 pixels to a tile, the start position.
    EXPECT_EQ(trailx[0], 100) << "the last game's step is forgotten";
    EXPECT_EQ(pixel(0, 0), 0) << "and so is its timer";
    leavegame = Leave::GameOver;
    play.step(3);
    // Cancelling at the title ends the whole play, where a game over only leads back to the title.
    play.cancel();
    EXPECT_TRUE(play.finished());
}

TEST(PlayLoop, AJoystickButtonAtTheTitleSwitchesTheJoystickOn) {
    Play play(titled_game(), StartAt::FirstScreen);
    write_text("joyset.ini", "UPTHRESH=-50\r\n");
    // A joystick that is merely there, with no button down, must not switch itself on.
    headless::set_joystick(0, platform::JoystickReading{});
    play.step(2);
    EXPECT_FALSE(joystickenabled());
    headless::set_joystick(0, platform::JoystickReading{.buttons = 1});
    play.step(2);
    EXPECT_TRUE(joystickenabled());
    // The same button press also leaves the title.
    EXPECT_NE(pixel(0, 0), title_color);
}

TEST(PlayLoop, WithoutATitleTheSlotScreenReturnsWhileThereIsASave) {
    Game game = titled_game();
    game.set_option(GameOption::SkipTitle);
    game.gen[Gen::LoadGameScript] = 1;
    Play play(game, StartAt::FirstScreen);
    // Moves the leader off the start tile, so that the position after loading can only have come
    // from the save.
    play.walk(Direction::Left);
    // 77 is the battle countdown, which the load has to bring back.
    SaveGameSlot(2, {0, 77});
    leavegame = Leave::GameOver;
    play.step(3);
    ASSERT_TRUE(shows("New Game"));
    // Two taps bring the cursor to slot 2. The load script gets the slot's number as its argument
    // and keeps it in global 1.
    play.tap(Key::Down, 2);
    play.use();
    EXPECT_EQ(Play::tile(), (Point{4, 5}));
    EXPECT_EQ(play.state().battlecountdown, 77);
    EXPECT_EQ(global[1], 2);
    // Unlike a game over, which comes back to the slot screen, this leaves the play altogether.
    leavegame = Leave::Exit;
    EXPECT_TRUE(play.step_until_finished(1));
}

TEST(PlayLoop, AStartMapThatDoesNotExistGivesWayToTheFirst) {
    Game game;
    // Map 9 doesn't exist, so map 0 is taken. Column 500 is then pulled in to 19, the last of its
    // 20, while row 2 fits and stays.
    game.start_at(500, 2, 9);
    Play play(game);
    EXPECT_EQ(play.map(), 0);
    EXPECT_EQ(Play::tile(), (Point{19, 2}));
    EXPECT_THAT(log_lines(), testing::Contains("new game: invalid map 9"));
}

TEST(MapLoop, TheMainMenuOpensOnlyOnATileAndHoldsTheMap) {
    Play play({});
    // Puts the leader between two tiles, where the cancel key must do nothing.
    play.press(Key::Right);
    play.cancel();
    EXPECT_EQ(menutop(), none);
    play.step(2);
    play.cancel();
    EXPECT_TRUE(shows("Items"));
    // Set while the menu is open: neither the timer nor the leader, who stands at tile 6 (120
    // pixels), may move until it closes.
    timerslot[0] = {.count = 5, .speed = 1};
    play.tap(Key::Right);
    EXPECT_EQ(trailx[0], 120);
    EXPECT_EQ(timerslot[0].count, 5);
}

TEST(MapLoop, TheOnKeyScriptRunsWhileAKeyIsDown) {
    Game game = titled_game();
    game.maps[0].def[MapField::OnKeyScript] = 1;
    Play play(game);
    play.hold(Key::Q);
    play.step(3);
    play.release(Key::Q);
    play.step(3);
    // One run for each of the three frames with the key down, and none for the three after its
    // release.
    EXPECT_EQ(global[0], 3);
}

TEST(MapLoop, ADeathScriptTakesOverADefeat) {
    Game game = titled_game();
    game.gen[Gen::DeathScript] = 1;
    Play play(game);
    partydead = true;
    play.step(3);
    // One run in three frames, so the defeat is cleared when the script takes over. Otherwise the
    // script would start again in the next frame.
    EXPECT_EQ(global[0], 1);
    EXPECT_FALSE(play.finished());
}

TEST(Timers, CountDownInAStringThenActInOrder) {
    Play play(titled_game());
    // At speed 2 a count lasts two ticks once the first has passed, so the string shows 2 once, 1
    // twice and then 0 until the timer acts.
    timerslot[3] = {.count = 2, .speed = 2, .trigger = 1, .string = 4};
    std::vector<std::string> shown;
    for (int tick = 0; tick < 6; ++tick) {
        play.step();
        shown.push_back(strslot[4].text);
    }
    EXPECT_THAT(shown, ElementsAre("0:02", "0:01", "0:01", "0:00", "0:00", "0:00"));
    EXPECT_EQ(timerslot[3].speed, -3);
    play.step(3);
    EXPECT_EQ(global[0], 1);
    // The script's argument is the number of the timer's slot.
    EXPECT_EQ(global[1], 3);

    // Its count is 0, so it runs out on the next tick. A game over ends the round at once, and
    // slot 1 behind it is not counted down.
    timerslot[0] = {.speed = 1, .trigger = timer_trigger::game_over};
    timerslot[1] = {.count = 9, .speed = 1};
    tick_timers(TimerPlace::Map);
    EXPECT_EQ(timerslot[1].count, 9);
    EXPECT_TRUE(play.step_until_finished(1));
}

TEST(PlayLoop, AnArrowHeldFromTheQuitPromptStartsTheNextGameInSight) {
    OpenGame open(titled_game());
    prepare_map(open.play);
    bool started = false;
    // Both screens run in one driver with the key down throughout. The leader walks out of the
    // prompt through Yes, and the title then takes the repeating arrow as its key to start.
    Driver d([&] {
        quit_prompt();
        started = title_screen();
    });
    d.hold(Key::Left);
    ASSERT_TRUE(d.step_until_finished(40));
    EXPECT_EQ(leavegame, Leave::GameOver);
    EXPECT_TRUE(started) << "the arrow repeats at the title";
    EXPECT_TRUE(fadedin) << "the quit prompt's fade to black is undone";
}

TEST(QuitPrompt, TheLeaderAnswersByWalking) {
    struct Case {
        Key arrow;
        int frames;
        bool use;
        bool closes;
        bool quits;
    };
    OpenGame open;
    prepare_map(open.play);
    // Four frames to the left are too few to reach Yes, and five are enough for the use key to
    // choose it. At eleven the leader walks out and the prompt closes by itself, answering yes on
    // the left and no on the right.
    for (const Case& c : {Case{Key::Left, 4, true, false, false},
                          {Key::Left, 5, true, true, true},
                          {Key::Left, 10, false, false, false},
                          {Key::Left, 11, false, true, true},
                          {Key::Right, 11, false, true, false}}) {
        SCOPED_TRACE(c.frames);
        leavegame = Leave::No;
        Driver d(quit_prompt);
        d.hold(c.arrow);
        d.step(c.frames);
        d.release(c.arrow);
        // Still true after the prompt has closed, as the screen keeps its last picture.
        EXPECT_EQ(shows_selected("Yes"), c.arrow == Key::Left && c.frames > 4);
        // Key A answers nothing: after ten frames Yes is selected, yet the prompt stays open.
        d.tap(c.use ? Key::Space : Key::A);
        EXPECT_EQ(d.finished(), c.closes);
        EXPECT_EQ(leavegame == Leave::GameOver, c.quits);
    }
}

TEST(DebugKeys, QuickSaveAndLoad) {
    Game game = titled_game();
    game.gen[Gen::LoadGameScript] = 1;
    Play play(game);
    gold = 12;
    play.tap(Key::F3);
    EXPECT_EQ(gold, 12) << "an empty slot leaves the game alone";
    play.tap(Key::F2);
    play.walk(Direction::Down);
    // The position, gold, height and speed line are all changed after the save, so that each check
    // below sees the load at work.
    gold = 0;
    trailz[0] = 10;
    play.tap_together({Key::Ctrl, Key::KeypadPlus});
    // The speed key has changed the frame time, which is global, so it is put back before going
    // on.
    tickms = default_tickms;
    play.tap(Key::F3);
    EXPECT_EQ(trailz[0], 0) << "a party saved on the ground is loaded on the ground";
    EXPECT_EQ(play.state().speedtext, "") << "a load clears the speed line";
    EXPECT_EQ(Play::tile(), (Point{5, 5}));
    EXPECT_EQ(gold, 12);
    // A quick load hands the load script -1 where the slot screen hands it a slot number.
    EXPECT_EQ(global[1], -1);
}

TEST(DebugKeys, SwitchesAndTheCamera) {
    Game game;
    game.start_at(10, 7);
    game.maps[0].def[MapField::TitleTicks] = 15;
    Play play(game);
    play.tap_together({Key::Ctrl, Key::KeypadPlus});
    EXPECT_EQ(play.state().speedtext, " 54");
    // The slowest setting, which the key for slowing down must not exceed.
    tickms = 160;
    play.tap_together({Key::Ctrl, Key::Minus});
    EXPECT_EQ(tickms, 160);
    tickms = default_tickms;
    play.tap(Key::F7);
    EXPECT_TRUE(shows("levelup bug enabled"));
    play.tap(Key::Backquote);
    EXPECT_FALSE(npcframes);
    play.tap(Key::F4);
    EXPECT_TRUE(shows("Reserved Tag"));
    play.tap(Key::F10);
    EXPECT_FALSE(shows("Reserved Tag"));
    EXPECT_EQ(play.state().debugmode, 1);

    // The camera's argument goes up by 5 with each press and returns to 0 after 15.
    for (int point : {5, 10, 15, 0}) {
        play.tap(Key::F5);
        EXPECT_EQ(gen[Gen::CameraArg1], point);
    }
    // With the player suspended, the arrow held with F6 moves the camera and not the leader.
    setsuspended(Suspend::Player, true);
    play.tap_together({Key::F6, Key::Left});
    EXPECT_EQ(camerax, 45);
    trailx[0] += 13;
    play.tap_together({Key::Ctrl, Key::F5});
    // The leader is set back onto the tile grid: 213 becomes 200, which is tile 10.
    EXPECT_EQ(trailx[0], 200);

    setgameoption(GameOption::NoDebugKeys, true);
    play.tap(Key::F5);
    // F6 left the camera free, and with the debug keys off F5 can't take it back.
    EXPECT_EQ(camera_mode(), CameraMode::Free);
}

TEST(DebugKeys, TheWordEditorsChangeTheLiveRecords) {
    Play play({});
    // The first rights choose the word, counting from 0. Down goes over to its value, which the
    // next three rights raise by one each.
    const auto raise_word_4 = [&](Key editor) {
        play.tap(editor);
        play.tap(Key::Right, 4);
        play.tap(Key::Down);
        play.tap(Key::Right, 3);
        play.cancel();
    };
    const int before = gen.values[4];
    raise_word_4(Key::F8);
    EXPECT_EQ(gen.values[4], before + 3);
    // The title ticks are word 4 of the map's record, so this shows that F8 changed the general
    // record alone.
    EXPECT_EQ(gmap[MapField::TitleTicks], 0);
    raise_word_4(Key::F9);
    EXPECT_EQ(gmap[MapField::TitleTicks], 3);
    EXPECT_EQ(Play::tile(), (Point{5, 5})) << "the arrows were the editor's";
}

TEST(DebugKeys, ATeleportInMidStepEndsOnTheChosenTile) {
    Play play({});
    play.press(Key::Right);
    play.tap_together({Key::Ctrl, Key::F1});
    play.tap(Key::Enter);
    play.tap(Key::Down, 2);
    play.use();
    play.step(5);
    // Tile (5, 7), two rows below the start. The five frames before it would have let the rest of
    // the broken-off step carry the leader on to x 120.
    EXPECT_EQ((Point{trailx[0], traily[0]}), (Point{100, 140}));
}

TEST(DebugKeys, TheTeleportToolPicksAMapAndATile) {
    Game game;
    game.maps[1].resize(200, 200);
    game.maps[1].name = "Waste";
    game.maps[1].set_tile(0, 0, 7);
    Play play(game);
    play.tap_together({Key::Ctrl, Key::F1});
    EXPECT_TRUE(shows_selected("Teleport to position... X = 5 Y = 5"));
    play.tap(Key::Up);
    play.tap(Key::Right);
    EXPECT_TRUE(shows_selected("1 Waste"));
    // The picture of a newly chosen map is not drawn at once, so the tool gets some frames first.
    play.step(11);
    EXPECT_EQ(pixel(4, 4), 7);
    EXPECT_EQ(pixel(5, 5), 0);

    play.tap(Key::Enter);
    play.hold(Key::LeftShift);
    // With shift held a tap moves eight tiles, so nine taps go from 5 to 77.
    play.tap(Key::Right, 9);
    play.release(Key::LeftShift);
    play.tap(Key::Down);
    EXPECT_TRUE(shows("Position X = 77 Y = 6"));
    EXPECT_EQ(pixel(4, 4), 0) << "the view has scrolled";
    play.use();
    EXPECT_EQ(play.map(), 1);
    EXPECT_EQ(Play::tile(), (Point{77, 6}));
}

// 63 tiles at zoom 5 are 315 pixels, centred from x 2 in a view of 316. The last scroll, -1, has
// the last word both when the tool opens and when the view follows the target, so the image starts
// at x 3 wherever the target is: near the left edge, in the middle, or near the right edge.
TEST(DebugKeys, TheTeleportToolPlacesAnImageNarrowerThanItsView) {
    // Tile (0, 0) is the one tile of color 7. At zoom 5 it covers x 3 to 7, and the pixels on
    // either side rule out a shift by one.
    const auto image_starts_at_3 = [] {
        return pixel(2, 2) != 7 && pixel(3, 2) == 7 && pixel(7, 2) == 7 && pixel(8, 2) == 0;
    };
    for (const int leader_x : {0, 10, 31, 32, 62}) {
        Game game;
        game.maps[0].resize(63, 40);
        game.maps[0].set_tile(0, 0, 7);
        game.start_at(leader_x, 5);
        Play play(game);
        play.tap_together({Key::Ctrl, Key::F1});
        EXPECT_TRUE(image_starts_at_3()) << leader_x;
        play.tap(Key::Enter);
        // Changes only the row, which makes the view follow the target again with its column as
        // before.
        play.tap(Key::Down);
        EXPECT_TRUE(shows(fmt::format("Position X = {} Y = 6", leader_x))) << leader_x;
        EXPECT_TRUE(image_starts_at_3()) << leader_x << ", once the target has moved";
    }
}

}  // namespace
}  // namespace quendral
