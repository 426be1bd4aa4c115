/*
 * Feeds single frames of key presses to the text, number and menu cursor editors and checks the
 * new value together with the returned flag. Table rows give a starting value, the keys struck and
 * the expected result; a shared loop strikes the keys, calls the editor once and expects true
 * exactly when the value has changed. Most rows stand alone, but the copy and paste rows share one
 * clipboard and depend on their order.
 */
#include "core/ui/entry.h"

#include <vector>

#include <gmock/gmock.h>

#include "core/input/keyboard.h"
#include "support/headless.h"
#include "support/screen.h"

namespace quendral {
namespace {

using enum Key;

class Entry : public testing::Test {
    Graphics graphics;
};

// Starts a frame in which just these keys are newly pressed.
void strike(const std::vector<Key>& keys) {
    headless::release_all_keys();
    // This frame with no key down is what makes a key count as new again when two cases in a row
    // use it.
    setkeys();
    for (Key key : keys) headless::set_key(key, true);
    setkeys();
}

TEST_F(Entry, TextTakesOneCharacterAFrameUpToItsLength) {
    struct Case {
        std::string before;
        std::vector<Key> keys;
        std::string after;
    };
    // Of Z and Q just Q is taken, and Space comes before Q. Backspace acts before the typed
    // character, so "abc" with Backspace and C ends as "abc" and the call reports no change.
    const std::vector<Case> cases = {
        {"", {Z, Q}, "q"},
        {"", {Q, Space}, " "},
        {"", {Tab, Slash}, "/"},
        {"", {LeftShift, Quote}, "\""},
        {"", {RightShift, Backquote}, "~"},
        {"", {LeftShift, Digit0}, ")"},
        {"", {Backspace}, ""},
        {"abc", {D}, "abc"},
        {"abc", {Backspace}, "ab"},
        {"abc", {Backspace, Backslash}, "ab\\"},
        {"abc", {Backspace, C}, "abc"},
    };
    for (const Case& c : cases) {
        std::string text = c.before;
        strike(c.keys);
        EXPECT_EQ(edittext(text, 3), c.after != c.before) << c.after;
        EXPECT_EQ(text, c.after);
    }
}

struct NumberCase {
    int before;
    std::vector<Key> keys;
    int after;
};

void expect_edits(const std::function<bool(int&)>& edit, const std::vector<NumberCase>& cases) {
    for (const NumberCase& c : cases) {
        int value = c.before;
        strike(c.keys);
        EXPECT_EQ(edit(value), c.after != c.before) << "from " << c.before;
        EXPECT_EQ(value, c.after) << "from " << c.before;
    }
}

auto within(int min, int max) {
    // The limits are captured by value because the lambda outlives this call.
    return [=](int& value) { return editnumber(value, min, max, Left, Right); };
}

TEST_F(Entry, NumbersAreTypedSteppedAndClamped) {
    // Digits are taken in ascending order, so 5 and 3 struck together give 35. 75 with a 1 becomes
    // 751 and is cut to 99. A step wraps at the limits, and the digit struck with it is ignored:
    // 99 goes to 0, not to 1.
    expect_edits(within(0, 99), {{7, {Digit5}, 75},
                                 {7, {Digit0}, 70},
                                 {0, {Digit5, Digit3}, 35},
                                 {75, {Backspace}, 7},
                                 {75, {Digit1}, 99},
                                 {99, {Right, Digit1}, 0},
                                 {0, {Left}, 99},
                                 {5, {Minus}, 5}});
    // Plus, equals and minus all flip the sign. Minus with 5 from 0 gives 5, as the flip comes
    // first and does nothing to 0.
    expect_edits(within(-10, 10), {{0, {Minus}, 0},
                                   {0, {Minus, Digit5}, 5},
                                   {5, {KeypadPlus}, -5},
                                   {-5, {Equals}, 5},
                                   {-5, {Digit9}, -10}});
    // With no positive numbers allowed, a digit typed at 0 counts downwards.
    expect_edits(within(-99, 0), {{0, {Digit4}, -4}, {-4, {Minus}, -4}});
    // One more digit exceeds 32 bits, so the value must be built in a wider type before it is cut.
    expect_edits(within(INT32_MIN, INT32_MAX), {{999999999, {Digit9}, INT32_MAX},
                                                {-999999999, {Digit9}, INT32_MIN},
                                                {INT32_MIN, {}, INT32_MIN}});
}

TEST_F(Entry, NumbersAreCopiedBetweenEntries) {
    // Each copy feeds the paste in the next row. Shift with Delete copies too, but leaves the
    // number in place.
    expect_edits(within(0, 99), {{42, {Ctrl, C}, 42},
                                 {1, {Ctrl, V}, 42},
                                 {43, {Ctrl, Insert}, 43},
                                 {1, {LeftShift, Insert}, 43},
                                 {44, {RightShift, Delete}, 44}});
    // Pastes the 44 copied last above, cut to the maximum of 30.
    expect_edits(within(0, 30), {{1, {V}, 1}, {1, {Ctrl, V}, 30}});
}

TEST_F(Entry, NumbersStoredPlusOneHaveANone) {
    // The stored value is the number plus one, so 0 stands for -1, or none. Typing 4 stores 5;
    // Backspace turns 4 into 0, stored as 1, and a second one gives none.
    expect_edits([](int& value) { return editnumberplusone(value, -1, 50, Left, Right); },
                 {{0, {Digit4}, 5},
                  {0, {Digit0}, 1},
                  {5, {Backspace}, 1},
                  {1, {Backspace}, 0},
                  {1, {Left}, 0},
                  {0, {}, 0}});
}

TEST_F(Entry, OneValueStandsForTwoRanges) {
    // A positive value v stands for v + 4, so 1 to 95 mean 5 to 99, while negative values stand
    // for themselves. Typing 1 after 3 makes 7 into 71, stored as 67; typing 2 at 0 is raised to
    // 5, stored as 1.
    expect_edits([](int& value) { return editnumbertworanges(value, 5, 99, -1, -99, Left, Right); },
                 {{0, {Right}, 1},
                  {0, {Left}, -1},
                  {0, {Digit2}, 1},
                  {0, {Digit7}, 3},
                  {1, {Left}, 0},
                  {-1, {Right}, 0},
                  {3, {Digit1}, 67},
                  {3, {Minus}, -7},
                  {-7, {Minus}, 3},
                  {-7, {Backspace}, 0},
                  {95, {Right}, -99}});
}

struct CursorCase {
    int cursor;
    Key key;
    int new_cursor;
    int new_top;
};

void expect_moves(const std::function<bool(MenuView&)>& move,
                  const std::vector<CursorCase>& cases) {
    for (const CursorCase& c : cases) {
        // The view runs from top to top + page_size, five rows, and the cursor starts on the
        // lowest row where it can.
        MenuView view{
            .cursor = c.cursor, .top = std::max(0, c.cursor - 4), .last = 9, .page_size = 4};
        strike({c.key});
        EXPECT_EQ(move(view), c.new_cursor != c.cursor);
        EXPECT_EQ(std::pair(view.cursor, view.top), std::pair(c.new_cursor, c.new_top))
            << "from " << c.cursor << " by scancode " << ordinal(c.key);
    }
}

TEST_F(Entry, TheCursorWrapsPagesAndDragsTheViewAlong) {
    // Arrows wrap around the ends, while paging stops at them: 7 + 4 is cut to 9.
    expect_moves(movemenuview, {{0, Up, 9, 5},
                                {9, Down, 0, 0},
                                {4, Down, 5, 1},
                                {7, Up, 6, 3},
                                {7, PageDown, 9, 5},
                                {9, PageUp, 5, 5},
                                {2, PageUp, 0, 0},
                                {7, Home, 0, 0},
                                {0, End, 9, 5},
                                {0, Home, 0, 0}});
}

TEST_F(Entry, TheCursorCanPassOverDisabledEntries) {
    std::vector<int> enabled = {0, 0, 1, 1, 0, 0, 1, 0, 1, 0};
    // Holds enabled by reference, so the reassignment below reaches it.
    const auto move = [&](MenuView& view) { return movemenuviewskip(view, enabled); };
    // The view follows the cursor over disabled rows too. Up from 2 passes 1, 0 and 9 before
    // resting on 8, and passing 9 leaves top at 5 instead of 4. PageDown from 6 stops at 9, finds
    // nothing enabled beyond and turns back to 8.
    expect_moves(move, {{3, Down, 6, 2},
                        {2, Up, 8, 5},
                        {3, PageDown, 8, 4},
                        {6, PageDown, 8, 5},
                        {3, PageUp, 2, 0},
                        {8, Home, 2, 0},
                        {2, End, 8, 5}});
    enabled.assign(10, 0);
    // With nothing enabled the search has to end and leave the cursor where it was.
    expect_moves(move, {{3, Down, 3, 0}});
}

}  // namespace
}  // namespace quendral
