#include "core/input/controls.h"

#include <algorithm>

#include "core/host.h"
#include "core/input/joystick.h"
#include "core/input/keyboard.h"
#include "core/input/polling.h"
#include "core/ui/calibration.h"
#include "core/video/display.h"
#include "core/video/screenshot.h"

namespace quendral {
namespace {

constexpr auto directions = enumerators<Control, 4>();

// What each entry of `controlkey` but the last two feeds.
constexpr std::array key_roles = {Control::Up,     Control::Down, Control::Left, Control::Right,
                                  Control::Use,    Control::Use,  Control::Use,  Control::Cancel,
                                  Control::Cancel, Control::Menu, Control::Menu};
constexpr int calibration_key = 11;
constexpr int extra_key = 12;

constexpr int default_low_threshold = 150;
constexpr int default_high_threshold = 650;

// The values that the joystick gives a control.
constexpr int joy_held = 1;
constexpr int joy_acts = 2;
constexpr int joy_pushed = 3;

enum class ButtonPhase { Idle, Down, Acting, Ending };

ButtonPhase joyusestate = ButtonPhase::Idle;
ButtonPhase joymenustate = ButtonPhase::Idle;
EnumArray<Control, int, directions.size()> last_direction;

// The platform lets go of every key at a switch. That is taken in at once: a switch can outlast the
// frame, and the next frame, coming before the next poll, would switch straight back.
void switch_screen_mode() {
    togglefullscreen();
    const std::scoped_lock lock(inputlock);
    pollkeys();
}

void read_keyboard() {
    for (std::size_t i = 0; i < key_roles.size(); ++i) {
        control[key_roles[i]] |= readkey(controlkey[i]);
    }
    if (keydown(Key::Ctrl) && keypressed(controlkey[calibration_key]) && !joystickenabled()) {
        calibratejoystick();
        probejoysticks();
    }
    control[Control::Extra] = readkey(controlkey[extra_key]);
}

// A held stick acts every other frame. Up runs a frame ahead of the other three directions.
void push_stick(Control direction) {
    const bool up = direction == Control::Up;
    switch (last_direction[direction]) {
        case 0: control[direction] = joy_pushed; break;
        case joy_pushed: control[direction] = up ? joy_acts : joy_held; break;
        case joy_acts: control[direction] = joy_held; break;
        case joy_held: control[direction] = joy_acts; break;
        default:  // a key had the control last frame
            if (up) control[direction] = joy_pushed;
    }
}

// A game or a save can switch on a joystick that was never calibrated here. Wherever its stick
// stood, it would be past the default thresholds for up and left.
bool is_calibrated() {
    return joystick.up_threshold != default_low_threshold ||
           joystick.left_threshold != default_low_threshold;
}

void read_stick() {
    if (joystick.y < joystick.up_threshold) push_stick(Control::Up);
    if (joystick.y > joystick.down_threshold) push_stick(Control::Down);
    if (joystick.x < joystick.left_threshold) push_stick(Control::Left);
    if (joystick.x > joystick.right_threshold) push_stick(Control::Right);
    for (Control direction : directions) last_direction[direction] = control[direction];
}

// The last two phases of either button: one frame of press and one of hold.
ButtonPhase finish_press(ButtonPhase phase, Control target) {
    const bool acting = phase == ButtonPhase::Acting;
    control[target] = acting ? joy_acts : joy_held;
    return acting ? ButtonPhase::Ending : ButtonPhase::Idle;
}

// Held, the use button acts every third frame.
void read_use_button() {
    if (joyusestate != ButtonPhase::Idle) {
        joyusestate = finish_press(joyusestate, Control::Use);
    } else if (joystick.is_down(joystick.use_button)) {
        joyusestate = ButtonPhase::Acting;
    }
}

// The menu button is the menu control while it is held, and one cancel when it is let go.
void read_menu_button() {
    const bool down = joystick.is_down(joystick.menu_button);
    if (joymenustate == ButtonPhase::Idle) {
        if (down) joymenustate = ButtonPhase::Down;
    } else if (joymenustate == ButtonPhase::Down) {
        control[Control::Menu] = joy_acts;
        if (!down) joymenustate = ButtonPhase::Acting;
    } else {
        joymenustate = finish_press(joymenustate, Control::Cancel);
    }
}

void read_joystick() {
    const auto present = std::ranges::find(joypresent, true);
    if (present == joypresent.end()) return;
    *present = readjoy(joystick, present - joypresent.begin());
    if (!joystickenabled()) return;
    if (is_calibrated()) read_stick();
    read_use_button();
    read_menu_button();
}

}  // namespace

void setdefaultcontrols() {
    controlkey = {Key::Up,  Key::Down, Key::Left, Key::Right, Key::Space, Key::Enter, Key::Ctrl,
                  Key::Esc, Key::Alt,  Key::Esc,  Key::Tab,   Key::J,     Key::Comma};
    joystick.up_threshold = joystick.left_threshold = default_low_threshold;
    joystick.down_threshold = joystick.right_threshold = default_high_threshold;
}

void pollcontrols() {
    if (keydown(Key::PageUp) && keydown(Key::PageDown) && keypressed(Key::Esc)) endprogram(false);
    if (keydown(Key::Alt) && keydown(Key::Enter)) switch_screen_mode();
    clearcontrols();
    if (keydown(Key::F12)) takescreenshot();
    if (keydown(Key::Pause)) return;
    read_keyboard();
    read_joystick();
}

void clearcontrols() {
    std::fill_n(control.values.begin(), ordinal(Control::Extra), 0);
}

}  // namespace quendral
