// Pixels, rectangles and lines, and the clip rectangle that rectangles and sprites keep to.
#pragma once

#include <cstdint>

#include "core/video/pages.h"

namespace quendral {

struct ClipRect {
    int left = 0;  // all four inclusive
    int top = 0;
    int right = page_width - 1;
    int bottom = page_height - 1;
};

// Never larger than the page; without arguments, the whole page.
void setcliprect(const ClipRect& rect = {});

// A rectangle that lies wholly on the page. With nothing in it, all four are 0.
struct PageArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// What the clip rectangle leaves of any rectangle, however large or far away.
PageArea cliparea(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);

constexpr bool onpage(int x, int y) {
    return x >= 0 && x < page_width && y >= 0 && y < page_height;
}
constexpr int pixelindex(int x, int y) {
    return y * page_width + x;
}

// An x beyond the right edge carries into the rows below. A point off the page is logged and
// skipped.
void putpixel(int x, int y, int color, int page);
int readpixel(int x, int y, int page);

void fillrect(int x, int y, int width, int height, int color, int page);
void fillrectcheckered(int x, int y, int width, int height, int color, int page);
void drawrect(int x, int y, int width, int height, int color, int page);

// Not clipped: a line with an end off the page is logged and skipped.
void drawline(int x1, int y1, int x2, int y2, int color, int page);
void floodfill(int x, int y, int color, int page);

}  // namespace quendral
