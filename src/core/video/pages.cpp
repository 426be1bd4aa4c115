/*
 * Holds the table of seven page buffers, of which the first four are always usable and the rest
 * only while lent. Page numbers given to videopage and selectpage pass through existing_page,
 * which replaces an unusable one with 0 before the table is indexed. A finished frame goes through
 * flippages, which swaps the two screen roles, to presentpage, which sends the palette and then
 * the picture under inputlock.
 */
#include "core/video/pages.h"

#include <cstring>
#include <string>
#include <utility>

#include "core/input/mouse.h"
#include "core/input/polling.h"
#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/ui/fatal.h"
#include "core/util/log.h"
#include "core/util/numbers.h"
#include "core/util/word_stack.h"
#include "core/video/display.h"
#include "core/video/draw.h"
#include "core/video/palette.h"
#include "platform/clock.h"

namespace quendral {
namespace {

constexpr int page_slots = 7;

std::array<VideoPage, page_slots> pagetable;
std::array<bool, page_slots> lent;

struct FrameRate {
    double window_start = 0;
    int frames = 0;
    std::string text;
};

FrameRate frame_rate;

bool is_permanent(int page) {
    return inrange(page, 0, permanent_pages - 1);
}

bool is_lent(int page) {
    // The range test must come first, as it keeps `lent` from being indexed out of bounds.
    return inrange(page, 0, page_slots - 1) && lent[page];
}

int existing_page(int page) {
    if (is_permanent(page) || is_lent(page)) return page;
    logdebug("Tried to use unallocated page {}", page);
    return 0;
}

void count_frame() {
    ++frame_rate.frames;
    const double now = platform::seconds();
    const double elapsed = now - frame_rate.window_start;
    if (elapsed <= 1) return;
    // 61 frames in 1.02 seconds give 598 tenths, shown as "fps:59.8". The assignment below also
    // sets the frame count back to 0.
    const int tenths = floorint(frame_rate.frames * 10 / elapsed);
    frame_rate = {.window_start = now, .text = fmt::format("fps:{}", tenths / 10.0)};
}

}  // namespace

// A temporary page is cleared when it is lent, and none can be read before: they take no memory
// until a screen asks for them.
void opengraphics() {
    clearpermanentpages();
    setcliprect();
    gfxopen();
    // Clearing the permanent pages made the last of them the working page.
    workpage = 0;
    freestack();
    startpolling();
    gfxinitinput();
    setmouserect(0, page_width - 1, 0, page_height - 1);
    frame_rate = {.window_start = platform::seconds()};
}

void closegraphics() {
    gfxclose();
    stoppolling();
    lent.fill(false);
    freestack();
}

VideoPage& videopage(int page) {
    return pagetable[existing_page(page)];
}

VideoPage& selectpage(int page) {
    // The working page is checked too, since closegraphics takes lent slots back without changing
    // `workpage`.
    workpage = existing_page(page == none ? workpage : page);
    return pagetable[workpage];
}

int newtemppage() {
    for (int page = permanent_pages; page < page_slots; ++page) {
        if (lent[page]) continue;
        lent[page] = true;
        pagetable[page].fill(0);
        return page;
    }
    showfatal("Max number of temp video pages exceeded");
    return 0;
}

void freepage(int page) {
    if (is_lent(page)) {
        lent[page] = false;
    } else if (!is_permanent(page)) {
        logdebug("Tried to free unallocated page {}", page);
    }
    // Keeps `workpage` from naming a slot that is no longer lent. It applies to a permanent page
    // as well, though that page stays usable.
    if (page == workpage) workpage = 0;
}

// When the program ends from inside a screen, closegraphics has taken the page back already.
TempPage::~TempPage() {
    if (is_lent(slot)) freepage(slot);
}

void copypage(int source, int target, int source_top, int top, int bottom) {
    source_top = clampint(source_top, 0, page_height - 1);
    top = clampint(top, 0, page_height - 1);
    // A bottom above the top becomes top - 1, which makes zero rows: top 50 and bottom 20 copy
    // nothing.
    bottom = clampint(bottom, top - 1, page_height - 1);
    // The source may run out first: from source row 150, at most 50 rows are copied.
    const int rows = smaller(bottom - top + 1, page_height - source_top);
    // Source and target can be the same page with overlapping rows, which memcpy does not allow.
    std::memmove(&videopage(target)[top * page_width], &videopage(source)[source_top * page_width],
                 rows * page_width);
}

void clearpage(int page, int top, int bottom, int color) {
    top = clampint(top, 0, page_height - 1);
    // Unlike in copypage, the lower limit is `top` itself, so at least one row is cleared.
    bottom = clampint(bottom, top, page_height - 1);
    std::memset(&selectpage(page)[top * page_width], color, (bottom - top + 1) * page_width);
}

void clearpermanentpages() {
    for (int page = 0; page < permanent_pages; ++page) clearpage(page);
}

void presentpage(int page) {
    count_frame();
    if (showfps) printoutlined(frame_rate.text, 255, 190, uicolors[Ui::Text], page);
    const VideoPage& picture = videopage(page);
    // flushpalette needs this lock held, and it runs first so that the picture appears in its new
    // colours.
    const std::scoped_lock lock(inputlock);
    flushpalette();
    gfxpresent(picture);
}

void flippages() {
    std::swap(drawpage, viewpage);
    presentpage(viewpage);
}

void flippagesover(int background) {
    flippages();
    // After the swap `drawpage` is the page no longer shown, so the picture just presented is not
    // overwritten.
    copypage(background, drawpage);
}

void resetscreenpages() {
    viewpage = first_screen_page;
    drawpage = second_screen_page;
}

}  // namespace quendral
