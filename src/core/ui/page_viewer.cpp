/*
 * Shows a copy of the page with captions, waits for a key, and lets B, W or N paint over the page
 * itself.
 */
#include "core/ui/page_viewer.h"

#include <string>

#include "core/input/keyboard.h"
#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/video/pages.h"

namespace quendral {
namespace {

constexpr int white = 15;

// Columns 0 and 1 keep their colours. The rest count up from 1 at column 2 to 254 at column 255,
// then start again at 0.
void paint_stripes(VideoPage& picture) {
    for (int y = 0; y < page_height; ++y) {
        for (int x = 2; x < page_width; ++x) picture[y * page_width + x] = (x - 1) % 255;
    }
}

}  // namespace

void inspectpage(int page) {
    copypage(page, viewpage);
    const std::string name = page == drawpage ? "drawing page" : std::to_string(page);
    printoutlined("Screen Page: " + name, 0, 0, uicolors[Ui::Text], viewpage);
    printoutlined("B:blank, W:whiteout, N:Nukepicstuf", 0, 190, uicolors[Ui::Text], viewpage);
    presentpage(viewpage);

    const Key key = waitanykey(false);
    VideoPage& picture = selectpage(page);
    if (key == Key::B) picture.fill(0);
    if (key == Key::W) picture.fill(white);
    if (key == Key::N) paint_stripes(picture);
    clearkey(key);
}

}  // namespace quendral
