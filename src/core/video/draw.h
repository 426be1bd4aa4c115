// Pixels, rectangles and lines, and the clip rectangle that rectangles and sprites keep to.
#pragma once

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
const ClipRect& cliprect();

// A point off the page is logged and skipped.
void putpixel(int x, int y, int color, int page);
int readpixel(int x, int y, int page);

void fillrect(int x, int y, int width, int height, int color, int page);
void fillrectcheckered(int x, int y, int width, int height, int color, int page);
void drawrect(int x, int y, int width, int height, int color, int page);
void drawline(int x1, int y1, int x2, int y2, int color, int page);
void floodfill(int x, int y, int color, int page);

}  // namespace quendral
