/*
 * Turns the samples of the polling thread into one steady key state per frame. pollkeys gathers
 * into `keypoll`, setkeys moves that into `keystate`, and readkey adds auto-repeat from the frame
 * counts in `keyheld`. Those counts link both sides: the thread reports a new press only while a
 * key's count is 0, so setkeys must run each frame to raise it.
 */
#include "core/input/keyboard.h"

#include <atomic>
#include <bit>
#include <cstdint>
#include <optional>

#include "core/host.h"
#include "core/input/polling.h"
#include "core/input/timing.h"
#include "core/ui/page_viewer.h"
#include "core/util/enum_array.h"
#include "core/video/display.h"
#include "platform/clock.h"

namespace quendral {
namespace {

constexpr auto all_keys = enumerators<Key, scancode_count>();
constexpr int new_press = keybits::acts | keybits::fresh;

EnumArray<Key, int, scancode_count> keypoll;   // gathered since the last frame, under `inputlock`
EnumArray<Key, int, scancode_count> keystate;  // this frame's

// Frames held so far. The polling thread zeroes the count of a key that it finds up.
EnumArray<Key, std::atomic<int>, scancode_count> keyheld;

// The arrows repeat in step, so that a held diagonal moves a cursor both ways at once.
std::optional<int> arrowrepeat;

int repeatwait = 8;
int repeatrate = 1;

bool is_arrow(Key key) {
    return key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right;
}

bool is_modifier(Key key) {
    return key == Key::Ctrl || key == Key::Alt || key == Key::LeftShift || key == Key::RightShift;
}

// The new-press bits reach exactly one frame: they are copied and then masked out of `keypoll`. A
// key tapped between two frames arrives as 6, without the held bit, and is gone in the next frame.
void take_polled_keys() {
    const std::scoped_lock lock(inputlock);
    keystate = keypoll;
    for (Key key : all_keys) {
        int& polled = keypoll[key];
        polled &= keybits::held;
        if (polled != 0) ++keyheld[key];
    }
}

void inspect_on_key(Key key, int page) {
    if (!keypressed(key)) return;
    clearkey(key);
    inspectpage(page);
}

void handle_debug_keys() {
    if (keydown(Key::Ctrl) && (readkey(Key::Backquote) & keybits::fresh) != 0) showfps = !showfps;
    if (keydown(Key::ScrollLock)) {
        clearkey(Key::ScrollLock);
        inspect_on_key(Key::Digit2, 2);
        inspect_on_key(Key::Digit3, 3);
    }
}

// Of several keys pressed together, the lowest scancode from Esc up wins.
Key first_pressed_key(bool modifiers_count) {
    for (Key key = Key::Esc; is_scancode(key); key = nth(key, 1)) {
        if (keypressed(key) && (modifiers_count || !is_modifier(key))) return key;
    }
    return Key::None;
}

// Buttons are numbered on from the last scancode.
Key first_pressed_button() {
    const auto reading = gfxreadjoy(0);
    // The lowest set bit wins: buttons 6 has bits 1 and 2 set and gives scancode_count + 1. Zero
    // is turned away first, since countr_zero would answer 16 for it.
    const auto buttons = static_cast<std::uint16_t>(reading ? reading->buttons : 0);
    if (buttons == 0) return Key::None;
    return static_cast<Key>(scancode_count + std::countr_zero(buttons));
}

}  // namespace

void resetkeys() {
    keypoll = {};
    keystate = {};
    for (auto& frames : keyheld.values) frames = 0;
}

void pollkeys() {
    const auto down = gfxscankeys();
    for (Key key : all_keys) {
        if (down[ordinal(key)]) {
            keypoll[key] |= keybits::held | (keyheld[key] == 0 ? new_press : 0);
        } else {
            keypoll[key] &= new_press;  // a press let go before the next frame still counts
            keyheld[key] = 0;
        }
    }
}

void endifclosing() {
    gfxpollevents();
    if (platform::close_requested()) endprogram(false);
}

void setkeys() {
    endifclosing();
    take_polled_keys();
    arrowrepeat.reset();
    handle_debug_keys();
}

int readkey(Key key, int wait, int rate) {
    if (!is_scancode(key)) return 0;
    int bits = keystate[key];
    // Once one arrow has passed its wait, the frame's later arrow readings take its repeat bit
    // instead of their own. A newly pressed arrow still counts as pressed through its fresh bit.
    if (is_arrow(key) && arrowrepeat) return bits > 0 ? (bits & ~keybits::acts) | *arrowrepeat : 0;

    const std::int64_t overdue = std::int64_t{keyheld[key]} - (wait != 0 ? wait : repeatwait);
    if (overdue >= 0) {
        // With a wait of 8 and a rate of 3 the key acts again at counts 9, 12 and 15. With a rate
        // of 1 it acts from count 8 on.
        if ((overdue - 1) % (rate != 0 ? rate : repeatrate) == 0) bits |= keybits::acts;
        if (is_arrow(key)) arrowrepeat = bits & keybits::acts;
    }
    return bits;
}

bool shiftdown() {
    return keydown(Key::LeftShift) || keydown(Key::RightShift);
}

bool checkconfirm() {
    return keypressed(Key::Enter) || keypressed(Key::Space);
}

bool anykeypressed(Key first, Key last) {
    for (Key key = first; key <= last; key = nth(key, 1)) {
        if (keypressed(key)) return true;
    }
    return false;
}

void clearkey(Key key) {
    if (!is_scancode(key)) return;
    keystate[key] = 0;
    // A count of 1 rather than 0 keeps the polling thread from taking a key that is still down for
    // a new press. The wait for auto-repeat starts over as well.
    keyheld[key] = 1;
}

void setkeyrepeat(int wait, int rate) {
    repeatwait = wait;
    // readkey divides by this rate, so it must not be 0.
    repeatrate = rate != 0 ? rate : 1;
}

Key getkey() {
    // Uses up presses gathered before the call, so that the loop starts with later ones.
    setkeys();
    // The button that led here is given three passes to come up again.
    int joystick_delay = 3;
    Key key = Key::None;
    while (key == Key::None) {
        setkeys();
        key = first_pressed_key(true);
        if (joystick_delay > 0) {
            --joystick_delay;
        } else if (key == Key::None) {
            key = first_pressed_button();
        }
        platform::sleep_ms(key_nap_ms);
    }
    return key;
}

Key waitanykey(bool modifiers_count) {
    // Drops earlier presses, as in getkey.
    setkeys();
    while (true) {
        setwait(100);
        setkeys();
        if (const Key key = first_pressed_key(modifiers_count); key != Key::None) return key;
        dowait();
    }
}

}  // namespace quendral
