/*
 * Drives the keyboard, joystick, mouse and frame timing through the headless platform and checks
 * what the engine reads back. A test either runs frame() itself, often through readings(), or
 * hands endless_frames to a Driver and steps it. Input set through headless:: changes nothing by
 * itself: it is seen once setkeys, pollcontrols or readmouse next runs. Much of the state lies in
 * globals such as control, joystick, mouse and gamefile, while the fixture gives each test its own
 * Sandbox and Graphics.
 */
#include <vector>

#include <gmock/gmock.h>

#include "core/host.h"
#include "core/input/controls.h"
#include "core/input/joystick.h"
#include "core/input/keyboard.h"
#include "core/input/mouse.h"
#include "core/input/timing.h"
#include "core/io/paths.h"
#include "platform/clock.h"
#include "support/driver.h"
#include "support/headless.h"
#include "support/sandbox.h"
#include "support/screen.h"

namespace quendral {
namespace {

using headless::set_key;
using testing::ElementsAre;
using testing::IsEmpty;

class Input : public testing::Test {
protected:
    Sandbox sandbox;
    Graphics graphics;
};
using Keyboard = Input;
using Controls = Input;
using Mouse = Input;
using Timing = Input;

// The deadline is set before the work and waited for after it, so time spent on keys and controls
// counts towards the period instead of adding to it. setkeys has to come before pollcontrols, or
// the controls would lag a frame behind the keys.
void frame() {
    setwait(tickms);
    setkeys();
    pollcontrols();
    dowait();
}

// Never returns by itself, so it has to run inside a Driver, which can stop between steps and tell
// whether the program has ended.
void endless_frames() {
    while (true) frame();
}

// The callback runs exactly once per frame, after the wait, so entry 0 is the state that the first
// frame left behind.
std::vector<int> readings(int frames, const std::function<int()>& read) {
    std::vector<int> seen;
    for (int n = 0; n < frames; ++n) {
        frame();
        seen.push_back(read());
    }
    return seen;
}

std::vector<int> readings(int frames, Control which) {
    return readings(frames, [=] { return control[which]; });
}

void set_stick(double x, double y, int buttons = 0) {
    headless::set_joystick(0, {{.buttons = buttons, .x = x, .y = y}});
}

TEST_F(Keyboard, AHeldKeyActsOnceAndRepeatsFromItsEighthFrame) {
    set_key(Key::A, true);
    // The numbers are sums of bits: 1 while the key is down, 2 when it acts, 4 for a new press. So
    // 7 is a fresh press, 1 is merely held, and 3 is a repeat, here on every frame from the
    // eighth.
    EXPECT_THAT(readings(10, [] { return readkey(Key::A); }),
                ElementsAre(7, 1, 1, 1, 1, 1, 1, 3, 3, 3));
    set_key(Key::B, true);
    // With a delay of 8 and a rate of 3 the repeats fall on frames 9 and 12.
    EXPECT_THAT(readings(13, [] { return readkey(Key::B, 8, 3); }),
                ElementsAre(7, 1, 1, 1, 1, 1, 1, 1, 3, 1, 1, 3, 1));
    // This changes the defaults for readings that pass no numbers of their own: delay 2 and rate 2
    // repeat on frames 3 and 5.
    setkeyrepeat(2, 2);
    set_key(Key::C, true);
    EXPECT_THAT(readings(5, [] { return readkey(Key::C); }), ElementsAre(7, 1, 3, 1, 3));
}

TEST_F(Keyboard, ATapBetweenTwoFramesStillCounts) {
    set_key(Key::A, true);
    set_key(Key::A, false);
    // The key is up again before the first scan, so the reading is 4 + 2 without the held bit, and
    // the next scan has nothing left.
    EXPECT_THAT(readings(2, [] { return readkey(Key::A); }), ElementsAre(6, 0));
}

TEST_F(Keyboard, AClearedKeyGivesNoNewPressUntilItIsReleased) {
    set_key(Key::A, true);
    setkeys();
    clearkey(Key::A);
    EXPECT_EQ(readkey(Key::A), 0);
    // The key is still physically down, so the held bit returns, but neither the press nor the act
    // bit does.
    EXPECT_THAT(readings(2, [] { return readkey(Key::A); }), ElementsAre(1, 1));
    // Release and new press both happen between two scans, and that is enough to lift the
    // clearing.
    set_key(Key::A, false);
    set_key(Key::A, true);
    setkeys();
    EXPECT_EQ(readkey(Key::A), 7);
}

TEST_F(Keyboard, TheFirstOverdueArrowDecidesTheRepeatForAll) {
    set_key(Key::Up, true);
    // Eight scans here and one below make nine, the first frame on which a delay of 8 lets Up
    // repeat.
    for (int n = 0; n < 8; ++n) setkeys();
    set_key(Key::Right, true);
    setkeys();  // Up's ninth frame: it repeats at rate 3
    EXPECT_EQ(readkey(Key::Up, 8, 3), 3);
    EXPECT_EQ(readkey(Key::Right), 7);
    set_key(Key::Left, true);
    setkeys();
    EXPECT_EQ(readkey(Key::Up, 8, 3), 1);
    // 5 is 4 + 1: Left is newly pressed but does not act, because Up is overdue and on this frame,
    // its tenth, the rate of 3 gives no repeat.
    EXPECT_EQ(readkey(Key::Left), 5);
    EXPECT_EQ(readkey(Key::Down), 0);
    setkeys();
    // Right is read twice within one scan, with only a reading of Up between, and goes from 1 to
    // 3. The arrows follow the repeat that Up was last read with, first 8 and 3, then the
    // defaults, so the order of these lines matters.
    EXPECT_EQ(readkey(Key::Right), 1);
    EXPECT_EQ(readkey(Key::Up), 3);
    EXPECT_EQ(readkey(Key::Right), 3);
}

TEST_F(Keyboard, NumbersThatAreNoScancodeReadAsUp) {
    // -1 and 128 lie just outside 0 to 127; the extremes would show up any arithmetic done on the
    // code before its range is checked.
    for (int code : {-1, 128, INT32_MAX, INT32_MIN}) {
        clearkey(static_cast<Key>(code));
        EXPECT_EQ(readkey(static_cast<Key>(code)), 0);
    }
}

TEST_F(Keyboard, GetkeyPassesOverAKeyAlreadyHeldUntilItRepeats) {
    Key key = Key::None;
    set_key(Key::Enter, true);
    // Enter is down before getkey starts, so its press does not count as an answer. The wait is
    // still going after five steps and ends with the repeat within the next two.
    Driver d([&] { key = getkey(); });
    d.step(5);
    EXPECT_FALSE(d.finished());
    d.step(2);
    EXPECT_EQ(key, Key::Enter);
}

TEST_F(Keyboard, GetkeyAnswersTheLowestButtonFromItsFourthPass) {
    set_stick(0, 0, 0b1100);
    const double start = platform::seconds();
    // The lowest bit set in 0b1100 is number 2, and the answer is 128 + 2, just above the
    // scancodes.
    EXPECT_EQ(ordinal(getkey()), 130);
    EXPECT_NEAR(platform::seconds() - start, 0.2, 1e-6);
}

TEST_F(Keyboard, ClosingTheWindowEndsAKeyWait) {
    Driver d([] { getkey(); });
    // The request arrives while getkey is waiting; one step must be enough for the wait to notice
    // it and exit with status 0.
    headless::request_close();
    d.step();
    EXPECT_EQ(d.exit_status(), 0);
}

TEST_F(Keyboard, CtrlBackquoteTogglesTheFrameRateOncePerPress) {
    Driver d(endless_frames);
    d.tap(Key::Backquote);
    EXPECT_FALSE(showfps);
    d.hold(Key::Ctrl);
    d.hold(Key::Backquote);
    // Eight steps carry the key into its repeats, so a toggle that also answered repeats would run
    // more than once.
    d.step(8);
    EXPECT_TRUE(showfps);
}

TEST_F(Controls, EachKeyFeedsItsControls) {
    using enum Control;
    // The controls of a key must be listed in enumerator order, since the loop below collects them
    // in that order: Cancel comes before Menu for Esc.
    const std::vector<std::pair<Key, std::vector<Control>>> cases = {
        {Key::Up, {Up}},       {Key::Down, {Down}},
        {Key::Left, {Left}},   {Key::Right, {Right}},
        {Key::Space, {Use}},   {Key::Enter, {Use}},
        {Key::Ctrl, {Use}},    {Key::Alt, {Cancel}},
        {Key::Comma, {Extra}}, {Key::Esc, {Cancel, Menu}},
        {Key::Tab, {Menu}}};
    Driver d(endless_frames);
    for (const auto& [key, expected] : cases) {
        d.press(key);
        std::vector<Control> acting;
        for (Control which : enumerators<Control, 9>()) {
            // Only 7, a fresh press, counts, so a control that is merely held or repeating is left
            // out.
            if (control[which] == 7) acting.push_back(which);
        }
        EXPECT_EQ(acting, expected) << "scancode " << ordinal(key);
    }
}

TEST_F(Controls, PauseSilencesTheControlsButNotScreenshots) {
    // gamefile points into the sandbox, the folder whose files are counted at the end.
    gamefile = sandbox.path("game.rpg");
    Driver d(endless_frames);
    for (Key key : {Key::Pause, Key::Up, Key::F12}) d.hold(key);
    d.step(2);
    EXPECT_FALSE(held(Control::Up));
    EXPECT_EQ(folder_names(sandbox.path()).size(), 2U);
}

TEST_F(Controls, AltEnterSwitchesOnceEvenWhenTheNextFrameComesAtOnce) {
    for (const bool fullscreen : {true, false}) {
        set_key(Key::Alt, true);
        set_key(Key::Enter, true);
        // There is no setwait or dowait here, so the second poll follows with no time passed. The
        // keys are still down, and the window must stay in the mode that the first poll chose.
        for (int n = 0; n < 2; ++n) {
            setkeys();
            pollcontrols();
            EXPECT_EQ(headless::window().mode.fullscreen, fullscreen);
        }
    }
}

TEST_F(Controls, EscWithBothPageKeysEndsTheProgram) {
    Driver d(endless_frames);
    // Two of the three keys are not enough, whichever of these pairs it is.
    d.tap_together({Key::PageUp, Key::Esc});
    d.tap_together({Key::PageUp, Key::PageDown});
    EXPECT_FALSE(d.finished());
    d.tap_together({Key::PageUp, Key::PageDown, Key::Esc});
    EXPECT_EQ(d.exit_status(), 0);
}

class Joystick : public Input {
protected:
    Joystick() {
        joystick.up_threshold = joystick.left_threshold = -50;
        joystick.down_threshold = joystick.right_threshold = 50;
        // The stick has to be plugged in before probejoysticks runs, or the probe would find
        // nothing to use.
        set_stick(0, 0);
        probejoysticks();
        setjoystickenabled(true);
    }
};

TEST_F(Joystick, AHeldStickActsEveryOtherFrameWithUpAFrameAhead) {
    set_stick(0, -1);
    // Up acts, with bit 2 set, on frames 1, 2 and 4; Down below acts on frames 1, 3 and 5.
    EXPECT_THAT(readings(5, Control::Up), ElementsAre(3, 2, 1, 2, 1));
    set_stick(0, 1);
    EXPECT_THAT(readings(5, Control::Down), ElementsAre(3, 1, 2, 1, 2));
    set_stick(-1, 0);
    EXPECT_THAT(readings(3, Control::Left), ElementsAre(3, 1, 2));
    // 0.5 reads as 50, which equals the threshold without passing it; 0.75 reads as 75 and acts.
    set_stick(0.5, 0);
    EXPECT_THAT(readings(1, Control::Right), ElementsAre(0));
    set_stick(0.75, 0);
    EXPECT_THAT(readings(1, Control::Right), ElementsAre(3));
    setjoystickenabled(false);
    EXPECT_THAT(readings(1, Control::Right), ElementsAre(0));
}

TEST_F(Joystick, AStickThatWasNeverCalibratedPushesNowhere) {
    // This replaces the thresholds of the fixture. The stick rests at 0, and the new ones must not
    // take that for a push.
    setdefaultcontrols();
    frame();
    EXPECT_FALSE(held(Control::Up));
    EXPECT_FALSE(held(Control::Left));
}

TEST_F(Joystick, TheUseButtonActsEveryThirdFrame) {
    set_stick(0, 0, 0b01);
    // The button runs through a cycle of three frames and acts on the second of each, here frames
    // 2 and 5.
    EXPECT_THAT(readings(6, Control::Use), ElementsAre(0, 2, 1, 0, 2, 1));
}

TEST_F(Joystick, TheMenuButtonIsMenuWhileHeldAndCancelWhenLetGo) {
    set_stick(0, 0, 0b10);
    EXPECT_THAT(readings(3, Control::Menu), ElementsAre(0, 2, 2));
    set_stick(0, 0);
    // Cancel begins only once the button is up, acts on the second frame after that, and has died
    // away by the fourth.
    EXPECT_THAT(readings(4, Control::Cancel), ElementsAre(0, 2, 1, 0));
}

TEST_F(Joystick, TheSecondTakesOverWhenTheFirstStopsAnswering) {
    headless::set_joystick(1, {{.x = 1}});
    probejoysticks();
    EXPECT_THAT(readings(1, Control::Right), ElementsAre(0));
    headless::set_joystick(0, std::nullopt);
    // The frame that finds the first joystick gone reads nothing; the second one is read from the
    // next frame on.
    EXPECT_THAT(readings(2, Control::Right), ElementsAre(0, 3));
}

class JoystickSettings : public Input {
protected:
    static std::string file() { return programfolder() + "/joyset.ini"; }

    // The button is down for one step and up for two while the stick stays put, so a reading on
    // either edge gives the same position.
    static void click(Driver& d, double x, double y, int button = 0b01) {
        set_stick(x, y, button);
        d.step();
        set_stick(x, y);
        d.step(2);
    }
};

TEST_F(JoystickSettings, WithoutAFileTheJoystickStaysOff) {
    loadjoyset();
    EXPECT_FALSE(joystickenabled());
}

TEST_F(JoystickSettings, KeysMatchInAnyCaseAndOnlyInTheFirstHundredLines) {
    write_text(file(),
               "UPTHRESH=1\r\nupthresh= -40 \r\nDownThresh=4x1\r\n LEFTTHRESH=9\r\nRIGHTTHRESH=\r\n"
               "usebutton=7\nMENUBUTTON=-4\n" +
                   std::string(93, '\n') + "LEFTTHRESH=8\n");
    loadjoyset();
    EXPECT_TRUE(joystickenabled());
    EXPECT_EQ(joystick.up_threshold, -40);
    EXPECT_EQ(joystick.down_threshold, 41);
    // 150 is what stands when neither LEFTTHRESH line counts.
    EXPECT_EQ(joystick.left_threshold, 150);
    EXPECT_EQ(joystick.right_threshold, 0);
    // Button numbers outside the range go to its nearest end: 7 becomes B and -4 becomes A.
    EXPECT_EQ(joystick.use_button, JoyButton::B);
    EXPECT_EQ(joystick.menu_button, JoyButton::A);
}

TEST_F(JoystickSettings, CalibrationMeasuresSavesAndSwitchesOn) {
    Driver d(endless_frames);
    d.tap_together({Key::Ctrl, Key::J});
    d.step();
    click(d, 0, 0);  // too early to count
    EXPECT_TRUE(shows_selected("Center Joystick and Press Button"));
    d.step(10);
    click(d, 0.25, 0);
    EXPECT_TRUE(shows("Push UP and Press Button"));
    EXPECT_EQ(find_text("This way!"), (TextSpot{125, 41, uicolors[Ui::Description]}));
    EXPECT_TRUE(shows("X=25 Y=0"));
    click(d, 0, -1);
    click(d, 0, 1);
    click(d, -1, 0);
    click(d, 1, 0);
    EXPECT_TRUE(shows("Press the USE button"));
    click(d, 0, 0, 0b10);
    EXPECT_FALSE(joystickenabled());
    d.step(3);
    EXPECT_TRUE(joystickenabled());
    EXPECT_TRUE(joypresent[0]);
    // Each threshold is the extreme drawn back by a third of its distance from the centre,
    // fractions dropped. The centre was X=25, so left is -100 + 125/3 = -100 + 41 = -59 and right
    // is 100 - 75/3 = 75. The button pressed for USE is number 1, and MENU gets the other.
    EXPECT_EQ(read_text(file()),
              "#Joystick/gamepad configuration\r\nUPTHRESH=-67\r\nDOWNTHRESH=67\r\n"
              "LEFTTHRESH=-59\r\nRIGHTTHRESH=75\r\nUSEBUTTON=1\r\nMENUBUTTON=0\r\n");
}

TEST_F(JoystickSettings, EscLeavesCalibrationWithNothingSaved) {
    Driver d(endless_frames);
    d.tap_together({Key::Ctrl, Key::J});
    ASSERT_TRUE(shows("Calibrate Joystick"));
    d.tap(Key::Esc);
    // A key that reaches its control again shows that calibration has ended and the normal frames
    // go on.
    d.press(Key::Up);
    EXPECT_TRUE(pressed(Control::Up));
    EXPECT_FALSE(joystickenabled());
    EXPECT_THAT(read_text(file()), IsEmpty());
}

TEST_F(Mouse, AClickBetweenReadingsIsReportedOnce) {
    headless::set_mouse({{.buttons = 0b01}});
    // The first button is already up again before anything is read. The first reading must still
    // report both, and the second shows just the one that is down.
    headless::set_mouse({{.buttons = 0b10}});
    readmouse(mouse);
    EXPECT_EQ(mouse.clicks, 0b11);
    EXPECT_EQ(mouse.buttons, 0b11);
    readmouse(mouse);
    EXPECT_EQ(mouse.clicks, 0);
    EXPECT_EQ(mouse.buttons, 0b10);
}

TEST_F(Mouse, KeepsToItsRectangleWhoseLowerBoundWins) {
    // The numbers are left, right, top and bottom. Left 10 exceeds right 5, so x ends at 10, while
    // y is held to 30.
    setmouserect(10, 5, 20, 30);
    movemouse(300, 150);
    readmouse(mouse);
    EXPECT_EQ(mouse.x, 10);
    EXPECT_EQ(mouse.y, 30);
}

// The wait ends within one nap after its deadline.
void expect_wait(int milliseconds) {
    const double start = platform::seconds();
    dowait();
    // Allows from 0.1 ms too early to 5.1 ms too late.
    EXPECT_NEAR((platform::seconds() - start) * 1000, milliseconds + 2.5, 2.6);
}

TEST_F(Timing, FramesKeepAnEvenPeriodWhateverTheirWork) {
    frame();
    const double start = platform::seconds();
    for (int n = 0; n < 100; ++n) {
        // Work of 0 to 29 ms fits into a period of 55 ms, so 100 frames take 5.5 s. The tolerance
        // covers a single nap, so overshoots must not add up from frame to frame.
        headless::advance_clock(n % 30);
        frame();
    }
    EXPECT_NEAR(platform::seconds() - start, 5.5, 0.0051);
}

TEST_F(Timing, ADeadlineIsNeverPastNorFarAhead) {
    frame();
    // The old deadline plus 55 ms is now long past, so the least wait of 17 ms applies.
    headless::advance_clock(200);
    setwait(55);
    expect_wait(17);
    setwait(55);
    // Two calls in a row would put the deadline 110 ms ahead; it is held to a frame and a half, 55
    // + 27 = 82.
    setwait(55);
    expect_wait(82);
}

// At a tick of 10 ms a frame and a half is shorter than the least wait, and has the last word.
TEST_F(Timing, AShortTickWaitsAFrameAndAHalf) {
    frame();
    headless::advance_clock(200);
    setwait(10);
    const double start = platform::seconds();
    dowait();
    EXPECT_NEAR((platform::seconds() - start) * 1000, 15, 0.5);
}

TEST_F(Timing, AWaitWithoutADeadlineIsLogged) {
    // frame() uses up the deadline it sets, which leaves none for the dowait below.
    frame();
    EXPECT_THAT(log_lines(), IsEmpty());
    dowait();
    EXPECT_THAT(log_lines(), ElementsAre("dowait called without setwait"));
}

}  // namespace
}  // namespace quendral
