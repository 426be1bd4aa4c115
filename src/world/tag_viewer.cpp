/*
 * Handles the keys and then paints five rows of tags, once per call. `cursor` and `top` outlive
 * the calls, so the list reopens where it was left.
 */
#include "world/tag_viewer.h"

#include <string>

#include "core/input/keyboard.h"
#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/util/numbers.h"
#include "core/util/text.h"
#include "core/video/draw.h"
#include "data/records/names.h"
#include "data/state/tags.h"

namespace quendral {
namespace {

constexpr int last_listed_tag = 1999;
constexpr int rows = 5;
constexpr int row_height = 10;

int cursor = 0;
int top = 0;

// With Ctrl, the keys that move the cursor switch the tag under it, even a reserved one.
void step_or_switch(int step) {
    if (keydown(Key::Ctrl)) {
        // Plus sets the tag and minus clears it; the cursor stays put.
        tag.set(cursor, step > 0);
    } else {
        cursor = clampint(cursor + step, 0, last_listed_tag);
    }
}

void handle_keys() {
    if (keypressed(Key::Minus) || keypressed(Key::KeypadMinus)) step_or_switch(-1);
    if (keypressed(Key::Equals) || keypressed(Key::KeypadPlus)) step_or_switch(1);
    // Scrolls just enough to keep the cursor in view: with the cursor moved to 10 and `top` at 5,
    // the range is 6 to 10 and `top` becomes 6. As the cursor keeps to 0 to 1999, `top` keeps to 0
    // to 1995 and no row runs past the list.
    top = clampint(top, cursor - (rows - 1), cursor);
}

std::string tag_line(int number) {
    return formatint(number) + "  " + (number < first_free_tag ? "Reserved Tag" : tagname(number));
}

void draw() {
    fillrectcheckered(0, 0, 208, rows * row_height, uicolors[Ui::Outline], drawpage);
    for (int row = 0; row < rows; ++row) {
        const Ui color = tag.has(top + row) ? Ui::Highlight : Ui::Disabled;
        printoutlined(tag_line(top + row), 8, row * row_height, uicolors[color], drawpage);
    }
    printoutlined("->", 0, (cursor - top) * row_height, uicolors[Ui::Text], drawpage);
}

}  // namespace

void drawtagdebug() {
    handle_keys();
    draw();
}

}  // namespace quendral
