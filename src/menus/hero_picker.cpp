// The hero picker, which asks whose screen is to open.
#include "core/input/controls.h"
#include "core/input/keyboard.h"
#include "core/input/timing.h"
#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/video/font.h"
#include "data/records/general.h"
#include "data/state/party.h"
#include "menus/hero_row.h"
#include "menus/screen_frame.h"
#include "menus/screens.h"

namespace quendral {
namespace {

// Heroes stand 30 pixels apart and the arrow sits 6 to the right of its hero's x: for slot 2 they
// are at 160 and 166. Only the hero under the cursor gets a changing walk frame.
void draw(std::string_view title, int cursor, int frame) {
    centerbox(160, 100, 140, 52, 1, drawpage);
    for (int slot = 0; slot < active_slots; ++slot) {
        draw_active_hero(slot, 100 + 30 * slot, 100, slot == cursor ? frame % walk_frames : 0);
    }
    printoutlined(glyph::arrow_down, 106 + 30 * cursor, 90,
                  blinkcolor(Ui::Selected, frame % 2 != 0), drawpage);
    printcentered(title, 160, 80, uicolors[Ui::Text], drawpage);
}

// Both pages hold the caller's picture, and nothing is restored: the box covers its own last frame.
int ask(std::string_view title, int cursor) {
    copypage(drawpage, viewpage);
    presentpage(viewpage);
    enter_screen();
    for (int frame = 1;; ++frame) {
        begin_frame();
        if (pressed(Control::Cancel)) {
            playgamesound(Gen::CancelSound);
            return none;
        }
        browse_heroes(cursor);
        // Tested after browsing, so a direction and Use pressed in one frame choose the hero just
        // moved to.
        if (pressed(Control::Use)) return cursor;
        draw(title, cursor, frame);
        flippages();
        dowait();
    }
}

}  // namespace

int choose_hero(std::string_view title, bool always_ask) {
    // A negative search result becomes 0, so that the cursor starts on a real slot.
    int slot = larger(partyfindany(0, last_active_slot), 0);
    // With at most one active hero the question is skipped, unless the caller insists on it. Once
    // asked, the answer can also be none.
    if (always_ask || partyactivecount() > 1) {
        slot = ask(title, slot);
        clearcontrols();
    }
    setkeys();
    return slot;
}

}  // namespace quendral
