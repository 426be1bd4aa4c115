/*
 * Draws 8x8 text onto video pages with a font and two colours that are shared by the whole program
 * and stay in force until set again. printtext walks the string and picks a path for each
 * character. One that fits the page's width goes to draw_character, which writes each row of eight
 * pixels as a single 64-bit word. One cut by the left or right edge goes to draw_column a column
 * at a time. Both paths clip the rows at the top and bottom.
 */
#include "core/video/font.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "core/util/numbers.h"
#include "core/video/draw.h"

namespace quendral {
namespace {

const Font8x8* current_font = &font;
int text_foreground = 0;
int text_background = 0;

void draw_column(VideoPage& pixels, int bits, int x, int y) {
    // At y = -3 this draws rows 3 to 7, and at y = 196 rows 0 to 3.
    for (int row = larger(0, -y); row < smaller(char_height, page_height - y); ++row) {
        if (hasbit(bits, row)) {
            pixels[pixelindex(x, y + row)] = text_foreground;
        } else if (text_background > 0) {
            pixels[pixelindex(x, y + row)] = text_background;
        }
    }
}

// Each bit of a byte as a byte of all ones or all zeros, the lowest bit first.
constexpr std::array<std::uint64_t, 256> byte_masks = [] {
    std::array<std::uint64_t, 256> masks{};
    for (int bits = 0; bits < 256; ++bits) {
        for (int bit = 0; bit < 8; ++bit) {
            // Byte 5 has bits 0 and 2 set, so its mask is 0xFF00FF.
            if (hasbit(bits, bit)) masks[bits] |= std::uint64_t{0xFF} << (8 * bit);
        }
    }
    return masks;
}();

// The pixels of a whole character a row at a time, eight bytes of the page at once. The low byte of
// a word is the leftmost pixel.
void draw_character(VideoPage& pixels, unsigned char code, int x, int y) {
    static_assert(std::endian::native == std::endian::little);
    std::array<int, char_height> row_bits{};
    for (int column = 0; column < char_width; ++column) {
        const int bits = glyphcolumn(*current_font, code, column);
        // The font stores columns but the page is written in rows, so this transposes the glyph:
        // bit c of row_bits[r] is the pixel in column c.
        for (int row = 0; row < char_height; ++row) row_bits[row] |= (bits >> row & 1) << column;
    }
    constexpr std::uint64_t every_byte = 0x0101010101010101;
    const std::uint64_t ink = every_byte * static_cast<std::uint8_t>(text_foreground);
    const std::uint64_t paper = every_byte * static_cast<std::uint8_t>(text_background);
    for (int row = larger(0, -y); row < smaller(char_height, page_height - y); ++row) {
        std::uint8_t* out = &pixels[pixelindex(x, y + row)];
        const std::uint64_t inked = byte_masks[row_bits[row]];
        std::uint64_t word = paper;
        // A transparent background starts from the pixels already there, so those outside the ink
        // are written back unchanged.
        if (text_background <= 0) std::memcpy(&word, out, sizeof word);
        word = (word & ~inked) | (ink & inked);
        std::memcpy(out, &word, sizeof word);
    }
}

}  // namespace

int glyphcolumn(const Font8x8& glyphs, unsigned char code, int column) {
    // Character 65, column 3 is column 523 of the font: word 261, and the high byte because the
    // column is odd.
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
        if (x >= 0 && x <= page_width - char_width) {
            draw_character(pixels, code, x, y);
            x += char_width;
            continue;
        }
        for (int column = 0; column < char_width; ++column, ++x) {
            // Columns left of the page are skipped but still move x on. Past the right edge
            // nothing more can show, so the whole text ends.
            if (x >= page_width) return;
            if (x >= 0) draw_column(pixels, glyphcolumn(*current_font, code, column), x, y);
        }
    }
}

int centertext(std::string_view text, int x) {
    const int width = textwidth(text);
    // Ten characters centred on 300 would start at 260, but are held to 239.
    return smaller(larger(x - width / 2, 0), page_width - 1 - width);
}

}  // namespace quendral
