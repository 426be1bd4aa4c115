/*
 * Draws on one page and compares the outcome with small pictures written as text. take() clears
 * the page after reading its corner, so the next call starts blank, while art() leaves the page
 * alone and painted() counts pixels to catch strays outside the picture. Printing adds a font with
 * one known glyph, and the last test looks at the bits of the default font without drawing.
 */
#include "core/video/draw.h"

#include <set>

#include "core/video/canvas.h"
#include "core/video/font.h"

namespace quendral {
namespace {

using testing::ElementsAre;
using Drawing = CanvasTest;

TEST_F(Drawing, PixelsCarryIntoTheNextRowAndAreLoggedOffThePage) {
    // Places are taken as y * 320 + x: 5 * 320 + 330 is 1930, which is column 10 of row 6, and
    // (650, 4) gives the same. A negative x is refused instead of carried to the row above.
    putpixel(330, 5, 7, page);
    EXPECT_EQ(at(10, 6), 7);
    EXPECT_EQ(readpixel(650, 4, page), 7);
    EXPECT_EQ(workpage, page);

    putpixel(5, 200, 9, page);
    putpixel(-1, 6, 9, page);
    EXPECT_EQ(readpixel(325, 199, page), 0);
    EXPECT_EQ(painted(), 1);
    EXPECT_THAT(log_lines(), ElementsAre("attempt to putpixel off-screen 5,200=9 on page 2",
                                         "attempt to putpixel off-screen -1,6=9 on page 2",
                                         "attempt to readpixel off-screen 5,200 on page 2"));
}

TEST_F(Drawing, RectanglesKeepToTheClipRectangle) {
    setcliprect({1, 1, 4, 3});
    fillrect(-5, -5, 8, 50, 1, page);
    EXPECT_EQ(take(6, 5), (Art{"......", ".11...", ".11...", ".11...", "......"}));
    // Clipped to four columns the checkers begin with a gap, while the rectangle of three below
    // begins with a painted pixel.
    fillrectcheckered(0, 0, 50, 50, 2, page);
    EXPECT_EQ(take(6, 5), (Art{"......", "..2.2.", ".2.2..", "..2.2.", "......"}));
    fillrectcheckered(1, 1, 3, 2, 2, page);
    EXPECT_EQ(take(6, 4), (Art{"......", ".2.2..", "..2...", "......"}));
    drawrect(0, 0, 50, 50, 3, page);
    EXPECT_EQ(take(6, 5), (Art{"......", ".3333.", ".3..3.", ".3333.", "......"}));
    // Negative sizes reach left and up from the given corner, which is included: 3 wide from
    // column 4 covers 2 to 4.
    drawrect(4, 3, -3, -2, 4, page);
    EXPECT_EQ(take(6, 5), (Art{"......", "......", "..444.", "..444.", "......"}));
}

TEST_F(Drawing, RectanglesOfAnySizeAndPlaceCoverJustTheirPartOfThePage) {
    setcliprect({INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    for (const int start : extremes) {
        for (const int length : extremes) {
            // Counted in long because start + length can leave the range of int. Row 199 is the
            // last, so one row of the five counts, and a negative length paints nothing.
            const long covered =
                std::max(0L, std::min(320L, long{start} + length) - std::max(0, start));
            clearpage(page);
            fillrect(start, 199, length, 5, 1, page);
            fillrectcheckered(start, 199, length, 5, 1, page);
            EXPECT_EQ(painted(), covered) << start << " " << length;
        }
    }
}

TEST_F(Drawing, LinesAreTheSameFromEitherEnd) {
    // From (0, 0) to (4, 2) the line is at 0.5 for x = 1, and both directions must settle on row
    // 1. The last line ends below the page and is dropped whole, not cut.
    const struct {
        int x1, y1, x2, y2;
        Art expected;
    } cases[] = {
        {0, 0, 4, 2, {"1....", ".11..", "...11"}}, {4, 0, 0, 1, {"...11", "111..", "....."}},
        {1, 0, 2, 2, {".1...", "..1..", "..1.."}}, {3, 0, 1, 2, {"...1.", "..1..", ".1..."}},
        {1, 1, 3, 1, {".....", ".111.", "....."}}, {2, 0, 2, 2, {"..1..", "..1..", "..1.."}},
        {2, 1, 2, 1, {".....", "..1..", "....."}}, {0, 0, 2, 200, {".....", ".....", "....."}},
    };
    for (const auto& [x1, y1, x2, y2, expected] : cases) {
        drawline(x1, y1, x2, y2, 1, page);
        EXPECT_EQ(take(5, 3), expected);
        drawline(x2, y2, x1, y1, 1, page);
        EXPECT_EQ(take(5, 3), expected);
    }
}

TEST_F(Drawing, FloodFillGoesRoundCornersButNotThroughDiagonals) {
    drawline(3, 0, 0, 3, 1, page);
    // The wall leaves one open pixel at row 199, the only way to the left side. The diagonal shuts
    // off six pixels in the corner, since the fill spreads just sideways, up and down.
    fillrect(100, 0, 1, 199, 1, page);
    floodfill(319, 0, 2, page);
    EXPECT_EQ(art(0, 0, 5, 4), (Art{"...12", "..122", ".1222", "12222"}));
    EXPECT_EQ(painted(), 64000 - 6);

    floodfill(319, 0, 256 + 2, page);  // the same colour: must end
    floodfill(-1, 0, 3, page);
    EXPECT_EQ(painted(), 64000 - 6);
}

class Printing : public CanvasTest {
protected:
    // Each of the four words holds two columns, low byte first, with bit 0 at the top: 0x0201 sets
    // row 0 of column 0 and row 1 of column 1.
    Printing() {
        // Character 200 is a diagonal, with junk in the unused half of a word.
        std::ranges::copy(std::array{0x7FFF0201, 0x0804, 0x2010, 0x8040}, &diagonal[4 * 200]);
        setfont(diagonal);
    }
    Font8x8 diagonal{};
};

TEST_F(Printing, BackgroundIsPaintedOnlyAboveZero) {
    clearpage(page, 0, 199, 9);
    settextcolors(256 + 1, 0);
    printtext("\xC8", 0, 0, page);
    settextcolors(2, 5);
    printtext("\xC8 ", 8, 0, page);
    EXPECT_EQ(art(0, 0, 25, 2), (Art{"1999999925555555555555559", "9199999952555555555555559"}));
    EXPECT_EQ(art(0, 7, 25, 2), (Art{"9999999155555552555555559", "9999999999999999999999999"}));
}

TEST_F(Printing, IsCutAtThePageEdgesAndIgnoresTheClipRectangle) {
    setcliprect({100, 100, 101, 101});
    settextcolors(1, 0);
    printtext("\xC8", -4, -3, page);
    EXPECT_EQ(take(5, 5), (Art{".....", "1....", ".1...", "..1..", "...1."}));
    printtext("\xC8\xC8", 318, 0, page);
    printtext("\xC8", 0, 196, page);
    EXPECT_EQ(painted(), 2 + 4);
    // A whole character that ends on the last column, and one that starts there.
    printtext("\xC8\xC8\xC8", 311, 100, page);
    EXPECT_EQ(art(311, 100, 9, 2), (Art{"1.......1", ".1......."}));
    EXPECT_EQ(art(311, 107, 9, 1), (Art{".......1."}));
    EXPECT_EQ(painted(), 2 + 4 + 8 + 1);
    clearpage(page);
    printtext("\xC8", 10, -6, page);
    EXPECT_EQ(take(18, 3), (Art{"................1.", ".................1", ".................."}));
    for (const int far : {INT_MIN, -8, 320, INT_MAX}) {
        printtext("\xC8", far, 50, page);
        printtext("\xC8", 50, far, page);
    }
    EXPECT_EQ(painted(), 0);
}

TEST_F(Printing, CentringKeepsTheRightEndOnThePage) {
    EXPECT_EQ(centertext(std::string(10, 'x'), 160), 120);
    EXPECT_EQ(centertext(std::string(10, 'x'), 10), 0);
    // 80 pixels of text may start at 319 - 80 = 239 at most. For 360 pixels that bound is -41 and
    // overrules the 0 on the left, so the beginning is lost.
    EXPECT_EQ(centertext(std::string(10, 'x'), 310), 239);
    EXPECT_EQ(centertext(std::string(45, 'x'), 160), -41);
}

TEST(DefaultFont, HasDistinctGlyphsThatLeaveRoomBetweenThem) {
    Font8x8 glyphs;
    glyphs.fill(-1);
    loaddefaultfont(glyphs);
    std::set<std::uint64_t> shapes;
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE(code);
        std::uint64_t shape = 0;  // a byte per column
        for (int word = 3; word >= 0; --word) shape = shape << 16 | glyphs[4 * code + word];
        const auto in = [&](int low, int high) { return low <= code && code <= high; };
        if (!(in(1, 10) || in(24, 27) || in(33, 126) || in(128, 167) || in(169, 170) ||
              in(172, 173))) {
            EXPECT_EQ(shape, 0u);
            continue;
        }
        EXPECT_TRUE(shape != 0 && shapes.insert(shape).second);
        const bool descends = std::string_view(",;gjpqy").find(code) != std::string_view::npos;
        EXPECT_EQ((shape & 0x8080808080808080) != 0, descends);
        // The last column stays empty to part neighbours; the underscore fills row 6 right across,
        // so a run of them joins.
        EXPECT_TRUE(code == '_' ? shape == 0x4040404040404040 : shape >> 56 == 0);
    }
}

}  // namespace
}  // namespace quendral
