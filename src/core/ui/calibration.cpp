/*
 * Walks the player through the centre, the four directions and the use button, one step for each
 * press and release. Every frame reads the joystick, follows the button and, on a release, stores
 * the current position as a threshold for the step. The centre must come first, since the
 * thresholds and the drawn marker are reckoned from it. After the last step a short countdown runs
 * out, and only then are the settings saved.
 */
#include "core/ui/calibration.h"

#include <string_view>

#include <fmt/core.h>

#include "core/host.h"
#include "core/input/joystick.h"
#include "core/input/keyboard.h"
#include "core/input/timing.h"
#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/util/numbers.h"
#include "core/video/pages.h"

namespace quendral {
namespace {

// The order counts: a step advances to its neighbour, `prompts` is indexed by it, and draw treats
// Up to Right as one range.
enum class Step { Center, Up, Down, Left, Right, UseButton, Done };
// Released lasts for a single frame, so one press yields one measurement however long it is held.
enum class Press { Waiting, Down, Released };

struct Prompt {
    std::string_view message;
    Point arrow;
};

constexpr EnumArray<Step, Prompt, 7> prompts = {{{
    {"Center Joystick and Press Button"},
    {"Push UP and Press Button", {160, 45}},
    {"Push DOWN and Press Button", {160, 155}},
    {"Push LEFT and Press Button", {50, 110}},
    {"Push RIGHT and Press Button", {260, 110}},
    {"Press the USE button"},
    {""},
}}};

struct Calibration {
    Step step = Step::Center;
    Press press = Press::Waiting;
    int countdown = 10;  // frames before the first press counts, and before the screen closes
    Point center;
    bool blink = false;
};

// Whichever button was pressed last becomes the use button.
Press track_press(Press press) {
    const bool any_down = joystick.button_a || joystick.button_b;
    if (press == Press::Down) return any_down ? Press::Down : Press::Released;
    if (press == Press::Released || !any_down) return Press::Waiting;
    // With both buttons down, A wins. Each press sets the pair anew, so the one made at the USE
    // prompt decides.
    joystick.use_button = joystick.button_a ? JoyButton::A : JoyButton::B;
    joystick.menu_button = joystick.button_a ? JoyButton::B : JoyButton::A;
    return Press::Down;
}

// A third of the way back from the extreme to the centre.
int threshold(int extreme, int center) {
    // With the centre at 0, an extreme of -1000 gives -670 and one of 1000 gives 670.
    return roundint(extreme + 0.33L * (center - extreme));
}

void take_measurement(Calibration& screen) {
    switch (screen.step) {
        case Step::Center:
            // The countdown drops before this test, so releases in the first nine frames are
            // ignored, such as that of a button held since before the screen opened.
            if (screen.countdown > 0) return;
            // Read in the frame the button is let go, as are the directions, so the stick must be
            // held until then.
            screen.center = {joystick.x, joystick.y};
            break;
        case Step::Up: joystick.up_threshold = threshold(joystick.y, screen.center.y); break;
        case Step::Down: joystick.down_threshold = threshold(joystick.y, screen.center.y); break;
        case Step::Left: joystick.left_threshold = threshold(joystick.x, screen.center.x); break;
        case Step::Right: joystick.right_threshold = threshold(joystick.x, screen.center.x); break;
        // Leaves the finished screen up for four frames: this one, then those at 3, 2 and 1.
        case Step::UseButton: screen.countdown = 4; break;
        // Returns, as there is no step after this one to advance to.
        case Step::Done: return;
    }
    screen.step = nth(screen.step, 1);
}

void handle_joystick(Calibration& screen) {
    // The second joystick is tried only when the first gives no reading.
    if (!readjoy(joystick, 0)) readjoy(joystick, 1);
    screen.press = track_press(screen.press);
    if (screen.countdown > 0) --screen.countdown;
    if (screen.press == Press::Released) take_measurement(screen);
}

void print_blinking(std::string_view text, int y, bool blink) {
    printlabel(text, 160, y, blinkcolor(Ui::Selected, blink), drawpage);
}

void draw(const Calibration& screen) {
    const Prompt& prompt = prompts[screen.step];
    centerbox(160, 100, 100, 80, 1, drawpage);
    centerbox(160, 100, 20, 20, 3, drawpage);
    // Until the centre is known there is nothing to measure from. Afterwards the marker moves a
    // tenth of the distance: 300 to the right of centre draws it 30 pixels right.
    if (screen.step != Step::Center) {
        centerbox(roundint((joystick.x - screen.center.x) * 0.1L + 160),
                  roundint((joystick.y - screen.center.y) * 0.1L + 100), 10, 10, 15, drawpage);
    }
    if (screen.step >= Step::Up && screen.step <= Step::Right) {
        printoutlined("This way!", prompt.arrow.x - 36, prompt.arrow.y - 5,
                      uicolors[Ui::Description], drawpage);
    }
    printoutlined("Calibrate Joystick", 88, 8, uicolors[Ui::Text], drawpage);
    print_blinking(prompt.message, 174, screen.blink);
    print_blinking(fmt::format("X={} Y={}", joystick.x, joystick.y), 184, screen.blink);
}

}  // namespace

void calibratejoystick() {
    Calibration screen;
    while (true) {
        setwait(tickms);
        setkeys();
        screen.blink = !screen.blink;
        // Leaves without saving, though thresholds and buttons set so far remain in `joystick`.
        if (keypressed(Key::Esc)) return;
        handle_joystick(screen);
        if (screen.step == Step::Done && screen.countdown == 0) break;
        draw(screen);
        flippages();
        clearpage(drawpage);
        dowait();
    }
    savejoyset();
    setjoystickenabled(true);
}

}  // namespace quendral
