/*
 * Applies one frame's key presses to a text, a number or a list cursor that the caller owns.
 * Typing goes through a table of characters by scancode, which has to be built first; until then
 * no key but Space yields a character. The editors for numbers with a "none" value translate it to
 * a plain number, let the basic editor work on that and translate back. The list functions move
 * the cursor and pull the scroll position after it.
 */
#include "core/ui/entry.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "core/input/keyboard.h"
#include "core/util/enum_array.h"
#include "core/util/numbers.h"
#include "core/util/text.h"

namespace quendral {
namespace {

// A run of keys with consecutive scancodes, on a US keyboard.
struct KeyRow {
    Key first;
    std::string_view plain;
    std::string_view shifted;
};

// Both strings of a row must have equal length, since buildkeychars counts along the first and
// indexes both.
constexpr std::array<KeyRow, 4> key_rows = {{
    {Key::Digit1, "1234567890-=", "!@#$%^&*()_+"},
    {Key::Q, "qwertyuiop[]", "QWERTYUIOP{}"},
    {Key::A, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {Key::Backslash, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
}};

EnumArray<Key, std::array<char, 2>, scancode_count> keychars;  // without Shift and with it
int numclipboard = 0;

bool sign_key_pressed() {
    return keypressed(Key::Minus) || keypressed(Key::Equals) || keypressed(Key::KeypadMinus) ||
           keypressed(Key::KeypadPlus);
}

bool copy_pressed() {
    return (keydown(Key::Ctrl) && (keypressed(Key::Insert) || keypressed(Key::C))) ||
           (shiftdown() && keydown(Key::Delete));
}

bool paste_pressed() {
    return (shiftdown() && keypressed(Key::Insert)) || (keydown(Key::Ctrl) && keypressed(Key::V));
}

// In 64 bits, so that one digit too many is clamped rather than wrapped.
std::int64_t edit_digits(std::int64_t number) {
    // Backspace goes first: 12 with Backspace and 5 in one frame becomes 15.
    if (keypressed(Key::Backspace)) number /= 10;
    for (int place = 0; place < 10 && number <= INT32_MAX; ++place) {
        if (keypressed(nth(Key::Digit1, place))) number = number * 10 + (place + 1) % 10;
    }
    return number;
}

int typed_number(int value, int min, int max) {
    const bool flipped = min < 0 && max > 0 && sign_key_pressed();
    // In a range that ends at 0 whatever is typed counts as negative: 5 in -100..0 gives -5. In a
    // range on both sides of 0 a sign key turns 12 into -12, but does nothing to 0.
    const bool negative = min < 0 && (max == 0 || (flipped ? value > 0 : value < 0));
    const std::int64_t digits = edit_digits(std::abs(std::int64_t{value}));
    int number = saturate(negative ? -digits : digits);
    if (copy_pressed()) numclipboard = number;
    if (paste_pressed()) number = numclipboard;
    // Applies even without a key, so a value that arrives out of range is corrected and reported
    // as a change.
    return smaller(max, larger(min, number));
}

// Stores `edited` and answers whether that was a change.
bool update(int& value, int edited) {
    return std::exchange(value, edited) != edited;
}

void scroll_to_cursor(MenuView& view) {
    // With page_size 9 and the cursor on 12, a top of 0 becomes 3, which puts the cursor on the
    // last row.
    view.top = clampint(view.top, view.cursor - view.page_size, view.cursor);
}

// Jumps a page and goes on the same way to an enabled entry. False when the list ends first.
bool page_to_enabled(MenuView& view, std::span<const int> enabled, int way) {
    const int end = way < 0 ? view.first : view.last;
    view.cursor = clampint(view.cursor + way * view.page_size, view.first, view.last);
    while (enabled[view.cursor] == 0 && view.cursor != end) view.cursor += way;
    return enabled[view.cursor] != 0;
}

}  // namespace

void buildkeychars() {
    for (const KeyRow& row : key_rows) {
        for (int i = 0; i < textlength(row.plain); ++i) {
            keychars[nth(row.first, i)] = {row.plain[i], row.shifted[i]};
        }
    }
}

char keychar(Key key, bool shift) {
    return is_scancode(key) ? keychars[key][shift ? 1 : 0] : '\0';
}

char typedchar(bool shift) {
    // Runs up the scancodes, so of two typing keys pressed together the lower one wins; keys in
    // between that type nothing are passed over.
    for (Key key = Key::Digit1; key <= Key::Slash; key = nth(key, 1)) {
        if (keypressed(key) && keychar(key, shift) != '\0') return keychar(key, shift);
    }
    return '\0';
}

bool edittext(std::string& text, int max_length) {
    const std::string before = text;
    if (keypressed(Key::Backspace) && !text.empty()) text.pop_back();
    if (textlength(text) < max_length) {
        const char typed = keypressed(Key::Space) ? ' ' : typedchar(shiftdown());
        if (typed != '\0') text += typed;
    }
    return text != before;
}

bool editnumber(int& value, int min, int max, Key less, Key more) {
    if (more != Key::None && keypressed(more)) return update(value, wrapstep(value, min, max, 1));
    if (less != Key::None && keypressed(less)) return update(value, wrapstep(value, min, max, -1));
    return update(value, typed_number(value, min, max));
}

// min has to be -1 where "none" must remain possible: the number is clamped in every call, and
// "none" is -1 here.
bool editnumberplusone(int& value, int min, int max, Key less, Key more) {
    int number = value - 1;
    // Otherwise the digit would join the 1 of -1, and 5 typed at "none" would read as -15.
    if (number < 0 && anykeypressed(Key::Digit1, Key::Digit0)) number = 0;
    editnumber(number, min, max, less, more);
    const bool erased = value == 1 && keypressed(Key::Backspace);
    return update(value, erased ? 0 : number + 1);
}

bool editnumbertworanges(int& value, int low1, int high1, int high2, int low2, Key less, Key more) {
    int number = 0;
    if (value != 0) number = value > 0 ? low1 + value - 1 : high2 + value + 1;
    editnumber(number, low2, high1, less, more);

    int edited = 0;
    if (value == 0) {
        edited = sign(number);
        // A number typed at "none" can name an entry directly: with low1 1, typing 5 gives 5. A
        // positive number below low1 settles on entry 1.
        if (number > 0 && number >= low1 && !keypressed(more)) edited = number + 1 - low1;
    } else if (inrange(number, low1, high1)) {
        edited = number - low1 + 1;
    } else if (inrange(number, low2, high2)) {
        edited = number - high2 - 1;
    }
    // Stepping off the near end of one range stops at "none" before it enters the other.
    const bool crossed = sign(edited) * sign(value) < 0;
    // With low1 0 and high2 -1, stepping down from value 1 makes the number -1, which would be
    // entry -1. A sign key may cross at once.
    if (crossed && magnitude(number) == 1 && !sign_key_pressed()) edited = 0;
    if (magnitude(edited) <= 1 && keypressed(Key::Backspace)) edited = 0;
    return update(value, edited);
}

bool movecursor(int& cursor, int& top, int first, int last, int page_size) {
    MenuView view{
        .cursor = cursor, .top = top, .first = first, .last = last, .page_size = page_size};
    const bool moved = movemenuview(view);
    cursor = view.cursor;
    top = view.top;
    return moved;
}

bool movemenuview(MenuView& view) {
    return stepmenuview(view, keypressed(Key::Up), keypressed(Key::Down));
}

bool stepmenuview(MenuView& view, bool up, bool down) {
    int& cursor = view.cursor;
    const int before = cursor;
    if (up) cursor = wrapstep(cursor, view.first, view.last, -1);
    if (down) cursor = wrapstep(cursor, view.first, view.last, 1);
    if (keypressed(Key::PageUp)) cursor = larger(cursor - view.page_size, view.first);
    if (keypressed(Key::PageDown)) cursor = smaller(cursor + view.page_size, view.last);
    if (keypressed(Key::Home)) cursor = view.first;
    if (keypressed(Key::End)) cursor = view.last;
    const bool scrolled = update(view.top, clampint(view.top, cursor - view.page_size, cursor));
    return scrolled || cursor != before;
}

bool movemenuviewskip(MenuView& view, std::span<const int> enabled) {
    const auto entries = enabled.subspan(view.first, view.last - view.first + 1);
    // The walk below ends only on an enabled entry, so with none it would go round for ever.
    if (std::ranges::count(entries, 0) == std::ssize(entries)) return false;

    const MenuView before = view;
    int way = 0;
    if (keypressed(Key::Up)) way = -1;
    if (keypressed(Key::Down)) way = 1;
    // When the page jump runs out of enabled entries the walk turns back: from 7 in 0..9, with
    // page_size 4 and 9 disabled, Page Down tries 9 and then 8.
    if (keypressed(Key::PageUp) && !page_to_enabled(view, enabled, -1)) way = 1;
    if (keypressed(Key::PageDown) && !page_to_enabled(view, enabled, 1)) way = -1;
    // Home and End start from the far end, and their first step wraps.
    if (keypressed(Key::Home)) {
        view.cursor = view.last;
        way = 1;
    }
    if (keypressed(Key::End)) {
        view.cursor = view.first;
        way = -1;
    }
    while (way != 0) {
        // Scrolls at every step, not just at the end, so that disabled entries on the way come
        // into view: in a list from 0 with several rows shown, Home with entry 0 disabled lands on
        // 1 but leaves top at 0.
        scroll_to_cursor(view);
        view.cursor = wrapstep(view.cursor, view.first, view.last, way);
        if (enabled[view.cursor] != 0) break;
    }
    scroll_to_cursor(view);
    return view.cursor != before.cursor || view.top != before.top;
}

}  // namespace quendral
