// The keyboard, as a steady state per frame with new presses and auto-repeat.
#pragma once

#include "platform/keys.h"

namespace quendral {

// What readkey answers is a sum of these.
namespace keybits {
constexpr int held = 1;
constexpr int acts = 2;  // pressed this frame, or repeating
constexpr int fresh = 4;
}  // namespace keybits

// Once per frame, before any key is read. A request to close the program ends it here.
void setkeys();

// The same ending, for work that may go on for long without a frame.
void endifclosing();

// 0 for a scancode that is no key. A wait or rate of 0 means the default.
int readkey(Key key, int wait = 0, int rate = 0);
inline bool keydown(Key key) {
    return readkey(key) > 0;
}
inline bool keypressed(Key key) {
    return readkey(key) > keybits::held;
}
bool shiftdown();
bool checkconfirm();  // Enter or Space

// Whether any key from `first` to `last` acts this frame.
bool anykeypressed(Key first, Key last);

// The key gives no new press until it has been released.
void clearkey(Key key);
void setkeyrepeat(int wait, int rate);

// Waits for a key, or for a button of joystick 0, which answers 128 and up.
Key getkey();
Key waitanykey(bool modifiers_count);

}  // namespace quendral
