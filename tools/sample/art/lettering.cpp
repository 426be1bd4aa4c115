/*
 * Paints words into a picture in two ways: headings from pen strokes, captions from the bits of a
 * font. Either is first drawn on an empty backdrop, so that the outline follows the letters alone
 * and not what is already in the picture, and is then stamped onto it.
 */
#include "sample/art/lettering.h"

#include <map>
#include <vector>

#include "sample/art/art.h"
#include "sample/art/textures.h"

namespace quendral::sample {
namespace {

// Capitals 30 pixels high, as the strokes of a broad pen.
using Letter = std::vector<std::vector<Point>>;
// The table is built at the first call and lives on, so the reference stays good. A letter that is
// not in it throws std::out_of_range; the space has an entry without strokes for that reason.
const Letter& letter(char name) {
    static const std::map<char, Letter> letters{
        {'A',
         {{{1, 30}, {10, 0}, {19, 30}},
          {{5, 20}, {15, 20}},
          {{-1, 30}, {3, 30}},
          {{17, 30}, {21, 30}}}},
        {'D',
         {{{3, 0}, {3, 30}}, {{0, 0}, {11, 0}, {17, 5}, {19, 15}, {17, 25}, {11, 30}, {0, 30}}}},
        {'E',
         {{{3, 0}, {3, 30}},
          {{0, 0}, {17, 0}, {18, 4}},
          {{3, 14}, {13, 14}},
          {{0, 30}, {17, 30}, {19, 25}}}},
        {'H', {{{2, 0}, {2, 30}}, {{18, 0}, {18, 30}}, {{2, 14}, {18, 14}}}},
        {'L', {{{3, 0}, {3, 30}}, {{0, 0}, {6, 0}}, {{0, 30}, {17, 30}, {19, 25}}}},
        {'N',
         {{{2, 30}, {2, 0}, {18, 30}, {18, 0}},
          {{0, 30}, {4, 30}},
          {{16, 0}, {20, 0}},
          {{0, 0}, {2, 0}}}},
        {'R',
         {{{3, 0}, {3, 30}},
          {{0, 0}, {12, 0}, {17, 4}, {17, 11}, {12, 15}, {3, 15}},
          {{10, 15}, {18, 30}, {21, 30}},
          {{0, 30}, {6, 30}}}},
        {'T', {{{10, 0}, {10, 30}}, {{0, 4}, {1, 0}, {19, 0}, {20, 4}}, {{7, 30}, {13, 30}}}},
        {' ', {}},
    };
    return letters.at(name);
}

}  // namespace

void draw_heading(Canvas& picture, std::string_view text, int left, int top) {
    Canvas heading = blank_backdrop();
    const Paint gilding = gradient(Gold, top, 7, top + 30, 3.5);
    for (const char name : text) {
        // Each line is a copy, as its points are moved to their place while the table stays as it
        // is.
        for (std::vector<Point> line : letter(name)) {
            for (Point& point : line) point = {point.x + left, point.y + top};
            heading.stroke(line, gilding, {5, 3});
        }
        // From 0, the letters of "THE END" start at 0, 28, 56, 98, 126 and 154.
        left += name == ' ' ? 14 : 28;
    }
    picture.stamp(heading.outlined(shade(Gold, 0)).outlined());
}

void draw_caption(Canvas& picture, const Font8x8& glyphs, std::string_view text, int centre,
                  int top) {
    Canvas caption = blank_backdrop();
    const int width = char_width * static_cast<int>(text.size());
    const int left = centre - width / 2;
    caption.rect(left, top, width, char_height, [&](int x, int y) {
        const int column = text[(x - left) / char_width] * char_width + (x - left) % char_width;
        // An entry of the font holds two columns, the odd one in the higher bits, with the top row
        // in the lowest bit. At 8 pixels a letter, 'A' (65) starts at column 520, the low half of
        // entry 260.
        const int bits = glyphs.at(column / 2) >> column % 2 * char_height;
        return (bits >> (y - top) & 1) != 0 ? shade(Sand, 7) : clear;
    });
    picture.stamp(caption.outlined());
}

}  // namespace quendral::sample
