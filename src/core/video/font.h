// 8x8 fonts and plain text.
#pragma once

#include <array>
#include <string_view>

namespace quendral {

constexpr int char_width = 8;
constexpr int char_height = 8;

// Four words per character, as a font lump stores them: two columns per word, low byte first, with
// bit r of a column the pixel in row r.
using Font8x8 = std::array<int, 1024>;

inline Font8x8 font;

// Bit r is the pixel in row r.
int glyphcolumn(const Font8x8& glyphs, unsigned char code, int column);

// The symbols that screens count on every font to have.
namespace glyph {
constexpr std::string_view times = "\x01";
constexpr std::string_view wedge_down = "\x18";
constexpr std::string_view arrow_down = "\x19";
}  // namespace glyph

void loaddefaultfont(Font8x8& target);

// The font is not copied.
void setfont(const Font8x8& current);

// A background of 0 or less is transparent.
void settextcolors(int foreground, int background);
void printtext(std::string_view text, int x, int y, int page);

// In pixels.
constexpr int textwidth(std::string_view text) {
    return char_width * static_cast<int>(text.size());
}

// Where to print a text so that it is centred on x, as far as the page allows.
int centertext(std::string_view text, int x);

}  // namespace quendral
