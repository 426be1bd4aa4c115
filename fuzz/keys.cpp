/*
 * Turns each byte of an input into a few frames of keys. read_frames hands the bytes one by one to
 * add_gesture, where the low four bits choose the gesture and the high four bits its detail: a
 * count, a line in a list or an index into a table of keys. The helpers only append to the one
 * list, so gestures are played in the order of the bytes. A case or table that is changed gives
 * another meaning to inputs that were kept.
 */
#include "fuzz/keys.h"

#include <array>

#include "fuzz/base_game.h"

namespace quendral::fuzz {
namespace {

using enum Key;

constexpr std::array arrows{Up, Down, Down, Left, Right};
// Gestures 13 and 14 take 16 keys each, the latter from the middle on, so 32 entries fit exactly.
// With 30, index 15 + 15 would be past the end.
constexpr std::array other_keys{
    Enter,  Tab,       PageUp, PageDown, Home, End, Backspace, Delete, Minus, Equals, Digit1,
    Digit9, Backquote, Pause,  Comma,    Alt,  F1,  F2,        F3,     F4,    F5,     F6,
    F7,     F8,        F9,     F10,      F10,  F11, F12,       V,      P,     W};
constexpr std::array keys_with_ctrl{F1, F1, F5, F11, Equals, Minus, Backquote, J};

void add_taps(Frames& frames, Key key, int times = 1) {
    frames.insert(frames.end(), times, {{key}});
}

void add_hold(Frames& frames, Key key, int length) {
    add_taps(frames, key);
    // Not fresh, so that the key is not released in between.
    frames.insert(frames.end(), length - 1, {.keys = {key}, .fresh = false});
}

// Some lines down a list, and in.
void add_choice(Frames& frames, int line) {
    add_taps(frames, Down, line);
    add_taps(frames, Space);
}

// Too long to come about by chance.
void add_routine(Frames& frames, int choice) {
    constexpr int battle_frames = 50;
    constexpr std::array debugger_keys{F10, F10,    Z, S, V,        Equals, F,
                                       V,   Equals, V, U, PageDown, N,      P};
    if (choice == 0) {
        for (const Key key : debugger_keys) add_taps(frames, key);
    } else if (choice == 1) {
        add_taps(frames, B);
        // 13 times Space alone and 12 times Down and Space: 37 frames.
        for (int n = 0; n < battle_frames / 2; ++n) add_choice(frames, n % 2);
    } else {
        add_taps(frames, guest_script_key);
    }
}

void add_gesture(Frames& frames, int byte) {
    const int detail = byte / 16;
    switch (byte % 16) {
        case 0: return add_taps(frames, Space, 1 + detail / 2);
        case 1: return add_taps(frames, Space);
        case 2:
        case 3: return add_choice(frames, detail % 4);
        case 4: return add_choice(frames, detail);
        case 5:
        case 6: return add_taps(frames, arrows[detail % arrows.size()]);
        case 7: return add_hold(frames, arrows[detail % arrows.size()], 3 + detail);
        case 8: return add_taps(frames, Esc, 1 + detail % 3);
        case 9: return detail == 0 ? add_hold(frames, Esc, 30) : add_taps(frames, Esc);
        case 10: return add_taps(frames, None, 1 + detail);
        case 11:
        case 12:
            // 11 is odd and 12 is even, so between them they reach 32 shortcuts in a row. Byte 59
            // is gesture 11 with detail 3: index 2 * 3 + 1 = 7.
            return add_taps(frames, shortcut_keys[(2 * detail + byte % 2) % shortcut_keys.size()]);
        case 13: return add_taps(frames, other_keys[detail]);
        case 14: return add_taps(frames, other_keys[other_keys.size() / 2 + detail]);
        default:
            if (detail >= std::ssize(keys_with_ctrl)) return add_routine(frames, detail % 4);
            frames.push_back({{Ctrl, keys_with_ctrl[detail]}});
    }
}

}  // namespace

// The limit is checked between gestures, so the last one may run past it: 399 frames and a battle
// of 38 make 437.
Frames read_frames(Input input, int most_frames) {
    Frames frames;
    while (!input.empty() && std::ssize(frames) < most_frames) add_gesture(frames, input.byte());
    return frames;
}

}  // namespace quendral::fuzz
