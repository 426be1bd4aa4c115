/*
 * Draws the tag list in a bare loop and drives it with keys, finding the cursor and the tag names
 * by their place and color on the screen.
 */
#include "world/tag_viewer.h"

#include <gtest/gtest.h>

#include "core/input/keyboard.h"
#include "core/input/timing.h"
#include "data/state/tags.h"
#include "support/driver.h"
#include "support/open_game.h"
#include "support/screen.h"

namespace quendral {
namespace {

void show_tags() {
    // Never returns, so it has to run inside a driver. The keys are read before drawing because
    // drawtagdebug acts on them.
    for (;;) {
        setwait(tickms);
        setkeys();
        clearpage(drawpage);
        drawtagdebug();
        flippages();
        dowait();
    }
}

TEST(TagViewer, ScrollsWithTheCursorAndSwitchesTags) {
    Game built;
    built.tag_names[5] = "Gate open";
    GameRecords game(built);
    Driver d(show_tags);

    d.tap(Key::Minus);
    d.tap_together({Key::Ctrl, Key::Equals});
    EXPECT_EQ(find_text("0  Reserved Tag"), (TextSpot{17, 1, uicolors[Ui::Highlight]}));

    d.tap(Key::KeypadPlus, 5);
    EXPECT_EQ(find_text("1  Reserved Tag"), (TextSpot{17, 1, uicolors[Ui::Disabled]}));
    // The list has scrolled by one: tag 1 is at y 1, and four rows of ten pixels further down is
    // tag 5.
    EXPECT_EQ(find_text("->"), (TextSpot{1, 41, uicolors[Ui::Text]}));

    d.tap_together({Key::Ctrl, Key::Equals});
    EXPECT_EQ(find_text("5  Gate open"), (TextSpot{17, 41, uicolors[Ui::Highlight]}));
    d.tap_together({Key::Ctrl, Key::KeypadMinus});
    EXPECT_FALSE(tag.has(5));

    d.tap(Key::Minus);
    EXPECT_EQ(find_text("->"), (TextSpot{1, 31, uicolors[Ui::Text]}));
}

}  // namespace
}  // namespace quendral
