// Boxes and outlined text, which every menu and message is made of.
#pragma once

#include <string_view>

namespace quendral {

// The glyphs sit one pixel right of and below (x, y). Leaves `color` as the text colour.
void printoutlined(std::string_view text, int x, int y, int color, int page);

// Outlined, at centertext(text, center_x).
void printcentered(std::string_view text, int center_x, int y, int color, int page);
// The same, but it stays centred where it runs off the page.
void printlabel(std::string_view text, int center_x, int y, int color, int page);

constexpr int alert_style = 3;  // the centred style of errors and refusals

// Styles 0..15, centred on (x, y). The right and bottom borders lie just outside the size given.
void centerbox(int x, int y, int width, int height, int style, int page);
void centercheckeredbox(int x, int y, int width, int height, int style, int page);

// By the top-left corner. Styles here are as games store them: 0..14, the colours of centred
// styles 1..15.
void drawbox(int x, int y, int width, int height, int fill, int border, int page,
             bool checkered = false);
void drawstylebox(int x, int y, int width, int height, int style, int page, bool checkered = false);
int styleborder(int style);

void drawthickframe(int x, int y, int width, int height, int color, int thickness, int page);

}  // namespace quendral
