#include "core/video/font.h"

#include "core/util/numbers.h"
#include "core/video/draw.h"

namespace quendral {
namespace {

const Font8x8* current_font = &font;
int text_foreground = 0;
int text_background = 0;

void draw_column(VideoPage& pixels, int bits, int x, int y) {
    for (int row = larger(0, -y); row < smaller(char_height, page_height - y); ++row) {
        if (hasbit(bits, row)) {
            pixels[pixelindex(x, y + row)] = text_foreground;
        } else if (text_background > 0) {
            pixels[pixelindex(x, y + row)] = text_background;
        }
    }
}

}  // namespace

int glyphcolumn(const Font8x8& glyphs, unsigned char code, int column) {
    const int word = glyphs[(code * char_width + column) / 2];
    return word >> (column % 2 * char_height) & 0xFF;
}

void setfont(const Font8x8& current) {
    current_font = &current;
}

void settextcolors(int foreground, int background) {
    text_foreground = foreground;
    text_background = background;
}

// Text keeps to the page, not to the clip rectangle.
void printtext(std::string_view text, int x, int y, int page) {
    VideoPage& pixels = selectpage(page);
    if (y <= -char_height || y >= page_height) return;
    for (const char code : text) {
        for (int column = 0; column < char_width; ++column, ++x) {
            if (x >= page_width) return;
            if (x >= 0) draw_column(pixels, glyphcolumn(*current_font, code, column), x, y);
        }
    }
}

int centertext(std::string_view text, int x) {
    const int width = textwidth(text);
    return smaller(larger(x - width / 2, 0), page_width - 1 - width);
}

}  // namespace quendral
