/*
 * Draws boxes, frames and outlined text onto a video page. A style number is turned into a pair of
 * neighbouring entries in `uicolors`, the fill and then its border, and is clamped first so that
 * both can be looked up. Centred boxes and bordered boxes start from different entries and place
 * their borders differently. Within each drawing the order matters, as later strokes cover earlier
 * ones.
 */
#include "core/ui/boxes.h"

#include "core/ui/colors.h"
#include "core/util/log.h"
#include "core/util/numbers.h"
#include "core/video/draw.h"
#include "core/video/font.h"

namespace quendral {
namespace {

constexpr int last_centered_style = 15;

struct BoxColors {
    int fill = 0;
    int border = 0;
};

BoxColors style_colors(Ui fill) {
    return {uicolors[fill], uicolors[nth(fill, 1)]};
}

// A style that does not exist is drawn like the nearest one that does.
BoxColors centered_style_colors(int style) {
    // Each style takes two entries, so style 3 has its fill 6 entries after Gold and its border 7
    // after.
    return style_colors(nth(Ui::Gold, 2 * clampint(style, 0, last_centered_style)));
}

// Below style 0 the colours run on down the table, and games use them: only a style whose
// colours lie outside it is drawn like the nearest one that has both.
BoxColors bordered_style_colors(int style) {
    // Division rounds towards zero, which keeps the pair inside the table. Were BoxFill entry 7 of
    // 20, the lowest style would be -3, with entries 1 and 2, and the highest 5, with entries 17
    // and 18.
    constexpr int lowest = -ordinal(Ui::BoxFill) / 2;
    constexpr int highest = (ui_color_count - ordinal(Ui::BoxFill)) / 2 - 1;
    return style_colors(nth(Ui::BoxFill, 2 * clampint(style, lowest, highest)));
}

void fill_box(int x, int y, int width, int height, int color, int page, bool checkered) {
    if (checkered) {
        fillrectcheckered(x, y, width, height, color, page);
    } else {
        fillrect(x, y, width, height, color, page);
    }
}

void draw_centered_box(int x, int y, int width, int height, int style, int page, bool checkered) {
    const auto [fill, border] = centered_style_colors(style);
    // `x` and `y` are the centre: a box of 100 by 50 at 160, 100 starts at 110, 75.
    const int left = x - floordiv(width, 2);
    const int top = y - floordiv(height, 2);
    fill_box(left, top, width, height, fill, page, checkered);
    fillrect(left, top, width, 1, border, page);
    fillrect(left, top + height, width, 1, border, page);
    fillrect(left, top, 1, height, border, page);
    // The right and bottom edges lie just outside the fill, so the frame is one pixel wider and
    // higher than the size given. The extra pixel of height closes the lower right corner, which
    // the bottom edge does not reach.
    fillrect(left + width, top, 1, height + 1, border, page);
}

}  // namespace

void printoutlined(std::string_view text, int x, int y, int color, int page) {
    settextcolors(uicolors[Ui::Outline], 0);
    // Four copies, one pixel left, above, right and below, form the outline. The text itself goes
    // last, over them, at x + 1, y + 1.
    printtext(text, x, y + 1, page);
    printtext(text, x + 1, y, page);
    printtext(text, x + 2, y + 1, page);
    printtext(text, x + 1, y + 2, page);
    settextcolors(color, 0);
    printtext(text, x + 1, y + 1, page);
}

void printcentered(std::string_view text, int center_x, int y, int color, int page) {
    printoutlined(text, centertext(text, center_x), y, color, page);
}

void printlabel(std::string_view text, int center_x, int y, int color, int page) {
    // Nothing here keeps the text on the page: a width of 400 centred on 160 starts at -40.
    printoutlined(text, center_x - textwidth(text) / 2, y, color, page);
}

void centerbox(int x, int y, int width, int height, int style, int page) {
    // The warning does not stop the drawing: style 20 is drawn as style 15.
    if (!inrange(style, 0, last_centered_style)) {
        logdebug("Warning: invalid box style {} in centerbox", style);
    }
    draw_centered_box(x, y, width, height, style, page, false);
}

void centercheckeredbox(int x, int y, int width, int height, int style, int page) {
    draw_centered_box(x, y, width, height, style, page, true);
}

void drawbox(int x, int y, int width, int height, int fill, int border, int page, bool checkered) {
    fill_box(x, y, width, height, fill, page, checkered);
    // Unlike in a centred box, the border lies within the given size and covers the outermost
    // pixels of the fill.
    drawthickframe(x, y, width, height, border, 1, page);
}

void drawstylebox(int x, int y, int width, int height, int style, int page, bool checkered) {
    const auto [fill, border] = bordered_style_colors(style);
    drawbox(x, y, width, height, fill, border, page, checkered);
}

int styleborder(int style) {
    // Clamped as in drawstylebox, so the answer is the colour of the frame drawn there.
    return bordered_style_colors(style).border;
}

void drawthickframe(int x, int y, int width, int height, int color, int thickness, int page) {
    fillrect(x, y, width, thickness, color, page);
    // At height 0 this strip would land above `y`, outside the frame. With `y` 20, height 10 and
    // thickness 2 it covers rows 28 and 29.
    if (height > 0) fillrect(x, y + height - thickness, width, thickness, color, page);
    fillrect(x, y, thickness, height, color, page);
    if (width > 0) fillrect(x + width - thickness, y, thickness, height, color, page);
}

}  // namespace quendral
