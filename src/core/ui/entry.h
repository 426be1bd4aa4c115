// Typing text, editing numbers and moving through lists. Each call handles one frame's keys and
// answers whether it changed anything.
#pragma once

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

bool edittext(std::string& text, int max_length);
bool editnumber(int& value, int min, int max, Key less, Key more);
bool movecursor(int& cursor, int& top, int first, int last, int page_size);
bool movemenuview(MenuView& view);

}  // namespace quendral
