/*
 * Shows upgrade messages in a band of the view page and logs those that come through rpgfix. The
 * band and the next text position are shared state: msgareainit must set them before anything is
 * printed, which rpgfix does with its first message after a reset.
 */
#include "data/upgrade/messages.h"

#include "core/util/log.h"
#include "core/video/font.h"
#include "core/video/pages.h"

namespace quendral {
namespace {

constexpr int line_height = char_height;
constexpr int scroll_rows = 2 * line_height;

struct MessageArea {
    int top = 0;
    int bottom = 0;
    int x = 0;  // where the next text goes
    int y = 0;
};

MessageArea area;
bool heading_shown = false;

void end_line() {
    // A line with nothing on it is not skipped, so the first message lands at the very top.
    if (area.x == 0) return;
    area.x = 0;
    area.y += line_height;
}

void scroll() {
    copypage(viewpage, viewpage, area.top + scroll_rows, area.top, area.bottom - scroll_rows);
    clearpage(viewpage, area.bottom - scroll_rows + 1, area.bottom);
    // The text position moves up with the picture, leaving two free lines.
    area.y -= scroll_rows;
}

void report(std::string_view text) {
    logdebug("rpgfix:{}", text);
    msgareanewline(text);
}

}  // namespace

void reset_rpgfix() {
    heading_shown = false;
}

void rpgfix(std::string_view text) {
    if (!heading_shown) {
        heading_shown = true;
        msgareainit(20, page_height - 1, 0);
        report("Auto-Updating obsolete RPG file");
    }
    report(text);
}

void msgareainit(int top, int bottom, int color) {
    area = {.top = top, .bottom = bottom, .x = 0, .y = top};
    clearpage(viewpage, top, bottom, color);
}

void msgareanewline(std::string_view text) {
    end_line();
    msgareaprint(text);
}

void msgareaprint(std::string_view text) {
    const int width = textwidth(text);
    // Text wider than the page still prints, from the left edge.
    if (area.x + width > page_width) end_line();
    if (area.y >= area.bottom - line_height) scroll();
    printtext(text, area.x, area.y, viewpage);
    area.x += width;
    presentpage(viewpage);
}

}  // namespace quendral
