// Commands that read the keys, the joysticks and the mouse.

#include <array>

#include "core/input/keyboard.h"
#include "core/input/mouse.h"
#include "core/util/log.h"
#include "core/util/numbers.h"
#include "core/video/display.h"
#include "core/video/pages.h"
#include "script/commands/themes.h"

namespace quendral {
namespace {

// Lets scripts poll the keyboard, up to four joysticks and the mouse, and place or confine the
// pointer. Keyboard keys and joystick controls share one range of numbers, which key_is_pressed
// splits again. Joysticks are read afresh for each question, but mouse answers come from the
// shared mouse state. That state is refreshed here when the region is set or the pointer is moved.
constexpr int joystick_buttons = 16;

// Scripts name the joystick's controls by the numbers that follow the scancodes.
namespace joykey {
constexpr int first_button = scancode_count;
// The buttons take the first 16 numbers after the keyboard, so button 1 is first_button and left
// is first_button + 16. The directions must stay together with down last, since down closes the
// range tested below.
constexpr int left = first_button + joystick_buttons;
constexpr int right = left + 1;
constexpr int up = left + 2;
constexpr int down = left + 3;
}  // namespace joykey

int keyval(int scancode) {
    constexpr int last_scancode = 126;
    if (!inrange(scancode, 0, last_scancode)) {
        logdebug("invalid scancode keyval({})", scancode);
        return 0;
    }
    // Leaves just these two bits, so scripts never see other state that the key may carry.
    return readkey(static_cast<Key>(scancode)) & (keybits::held | keybits::acts);
}

// One that cannot be read is at rest.
JoyReading read_joystick(int number) {
    constexpr int last_joystick = 3;
    return gfxreadjoy(clampint(number, 0, last_joystick)).value_or(JoyReading{});
}

bool key_is_pressed(int key, int joystick) {
    constexpr int tilted = 50;
    if (inrange(key, 1, scancode_count - 1)) return keydown(static_cast<Key>(key));
    // Key 0 falls through both ranges and is never pressed. Past this line, whatever is not a
    // direction must be a button.
    if (!inrange(key, joykey::first_button, joykey::down)) return false;

    const JoyReading reading = read_joystick(joystick);
    switch (key) {
        case joykey::left: return reading.x <= -tilted;
        case joykey::right: return reading.x >= tilted;
        case joykey::up: return reading.y <= -tilted;
        case joykey::down: return reading.y >= tilted;
        // The button's distance from first_button is its bit number, 0 to 15.
        default: return hasbit(reading.buttons, key - joykey::first_button);
    }
}

bool joystick_button(int button, int joystick) {
    // Scripts count these buttons from 1, so button 1 is bit 0. Out of range, 0 acts as 1 and 20
    // as 16.
    return hasbit(read_joystick(joystick).buttons, clampint(button, 1, joystick_buttons) - 1);
}

int joystick_axis(int axis, int multiplier, int joystick) {
    const JoyReading reading = read_joystick(joystick);
    // Scales a reading of 100 to the multiplier. The floating division keeps small tilts from
    // vanishing, and rounding goes downwards: -50 with multiplier 3 is -1.5 and gives -2.
    return floorint((axis > 0 ? reading.y : reading.x) / 100.0L * multiplier);
}

int screen_x(int x) {
    return clampint(x, 0, page_width - 1);
}

int screen_y(int y) {
    return clampint(y, 0, page_height - 1);
}

void mouse_region(int left, int right, int top, int bottom) {
    setmouserect(screen_x(left), screen_x(right), screen_y(top), screen_y(bottom));
    // Read again at once, so that MouseX and MouseY, which only look at the stored state, reflect
    // the new region.
    readmouse(mouse);
}

bool init_mouse() {
    // Also lifts any narrower region set earlier by widening it to the whole page.
    mouse_region(0, page_width - 1, 0, page_height - 1);
    return havemouse();
}

bool mouse_button(int button) {
    // Mouse buttons count from 0, unlike those of a joystick.
    return inrange(button, 0, 1) && hasbit(mouse.buttons, button);
}

void put_mouse(int x, int y) {
    movemouse(screen_x(x), screen_y(y));
    readmouse(mouse);
}

constexpr std::array input_ids{
    Command::KeyVal,    Command::KeyIsPressed, Command::JoystickButton, Command::JoystickAxis,
    Command::InitMouse, Command::MouseX,       Command::MouseY,         Command::MouseButton,
    Command::PutMouse,  Command::MouseRegion};

void run_input_command(PlayState&, Command id, Arguments args) {
    using enum Command;
    switch (id) {
        case KeyVal: cmdresult = keyval(args[0]); break;
        case KeyIsPressed: cmdresult = key_is_pressed(args[0], args[1]); break;
        case JoystickButton: cmdresult = joystick_button(args[0], args[1]); break;
        case JoystickAxis: cmdresult = joystick_axis(args[0], args[1], args[2]); break;
        case InitMouse: cmdresult = init_mouse(); break;
        case MouseX: cmdresult = mouse.x; break;
        case MouseY: cmdresult = mouse.y; break;
        case MouseButton: cmdresult = mouse_button(args[0]); break;
        case PutMouse: put_mouse(args[0], args[1]); break;
        case MouseRegion: mouse_region(args[0], args[1], args[2], args[3]); break;
        default: break;
    }
}

}  // namespace

const Theme input_commands{run_input_command, input_ids};

}  // namespace quendral
