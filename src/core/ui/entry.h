// Typing text, editing numbers and moving through lists. Each call handles one frame's keys and
// answers whether it changed anything.
#pragma once

#include <span>
#include <string>

#include "platform/keys.h"

namespace quendral {

// Where the cursor stands in a list.
struct MenuView {
    bool active = false;
    int cursor = 0;  // -1 in an empty menu
    int top = 0;
    int first = 0;
    int last = 0;
    int page_size = 0;  // rows shown, less one
    bool needs_reset = false;
    bool blink = false;
};

void buildkeychars();

// The character a key types, or 0.
char keychar(Key key, bool shift);

// The character of the first typing key that acts this frame, or 0. Space is not one of them.
char typedchar(bool shift);

bool edittext(std::string& text, int max_length);

// `less` and `more` step the value, wrapping round. Either may be Key::None.
bool editnumber(int& value, int min, int max, Key less, Key more);

// For a number stored as number + 1, with 0 for none.
bool editnumberplusone(int& value, int min, int max, Key less, Key more);

// The values 1, 2... stand for low1..high1, the values -1, -2... for high2..low2, and 0 for none.
bool editnumbertworanges(int& value, int low1, int high1, int high2, int low2, Key less, Key more);

bool movecursor(int& cursor, int& top, int first, int last, int page_size);
bool movemenuview(MenuView& view);

// For a caller whose up and down are not just the arrow keys.
bool stepmenuview(MenuView& view, bool up, bool down);

// Passes over the entries whose flag is 0. With none enabled the cursor stays.
bool movemenuviewskip(MenuView& view, std::span<const int> enabled);

}  // namespace quendral
