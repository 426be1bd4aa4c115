// The keyboard as PC set-1 scancodes, the numbers that games and scripts know keys by.
#pragma once

namespace quendral {

constexpr int scancode_count = 128;

// The arrows and the block above them share their codes with the keypad; left and right Ctrl, left
// and right Alt and both Enters share one code each.
// clang-format off
enum class Key : int {
    None = 0,
    Esc = 1,
    Digit1 = 2, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Minus = 12, Equals, Backspace, Tab,
    Q = 16, W, E, R, T, Y, U, I, O, P, LeftBracket, RightBracket, Enter, Ctrl,
    A = 30, S, D, F, G, H, J, K, L, Semicolon, Quote, Backquote, LeftShift, Backslash,
    Z = 44, X, C, V, B, N, M, Comma, Period, Slash, RightShift, KeypadStar, Alt, Space, CapsLock,
    F1 = 59, F2, F3, F4, F5, F6, F7, F8, F9, F10,
    Pause = 69,  // and Num Lock
    ScrollLock = 70,
    Home = 71, Up, PageUp, KeypadMinus, Left, Keypad5, Right, KeypadPlus,
    End = 79, Down, PageDown, Insert, Delete,
    IsoBackslash = 86, F11, F12,
};
// clang-format on

// Scripts can pass any number for a key.
constexpr bool is_scancode(Key key) {
    return key >= Key::None && key < Key{scancode_count};
}

}  // namespace quendral
