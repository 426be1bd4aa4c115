/*
 * Checks box drawing pixel by pixel, then the colour table that the boxes take their fill and
 * border from. The box tests paint on a small page and compare it with character art, in which a
 * dot is colour 0, digits are 1 to 9 and letters go on from 10, so v is 31 and w is 32. Taking the
 * art also blanks the page for the next drawing. The table tests use no canvas and cover the
 * built-in colours, palette matching and the record file.
 */
#include "core/ui/boxes.h"

#include <climits>
#include <numeric>

#include "core/io/paths.h"
#include "core/ui/colors.h"
#include "core/video/canvas.h"
#include "core/video/font.h"
#include "core/video/palette.h"
#include "data/records/general.h"

namespace quendral {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The fill of centred style 0 is colour 1, its border 2, the fill of style 1 is 3, and so on.
class Boxes : public CanvasTest {
protected:
    // Entry n holds n - 15, up to 32 in the last entry, 47.
    Boxes() { std::iota(uicolors.values.begin() + 16, uicolors.values.end(), 1); }
};

TEST_F(Boxes, CentredBoxesReachOnePixelBeyondTheirSize) {
    // The box starts at 3 - 5 / 2 = 1 and ends at 1 + 5 = 6, both included, which makes it 6
    // pixels wide and, by the same sum, 4 high.
    centerbox(3, 2, 5, 3, 0, page);
    EXPECT_EQ(take(8, 6),
              (Art{"........", ".222222.", ".211112.", ".211112.", ".222222.", "........"}));
    centercheckeredbox(2, 1, 5, 3, 15, page);
    EXPECT_EQ(take(6, 4), (Art{"wwwwww", "w.v.vw", "wv.v.w", "wwwwww"}));
}

TEST_F(Boxes, CornerBoxesKeepInsideTheirSizeAndUseTheNextStyle) {
    drawstylebox(0, 0, 4, 3, 0, page);
    EXPECT_EQ(take(5, 4), (Art{"4444.", "4334.", "4444.", "....."}));
    drawstylebox(0, 0, 5, 3, 1, page, true);
    EXPECT_EQ(take(5, 3), (Art{"66666", "6.5.6", "66666"}));
    EXPECT_EQ(styleborder(14), 32);
    // A height of 0 still leaves one line of border.
    drawbox(1, 1, 3, 0, 1, 2, page);
    EXPECT_EQ(take(5, 3), (Art{".....", ".222.", "....."}));
    drawthickframe(0, 0, 6, 5, 7, 2, page);
    EXPECT_EQ(take(7, 5), (Art{"777777.", "777777.", "77..77.", "777777.", "777777."}));
}

TEST_F(Boxes, UnknownStylesLookLikeTheNearestAndOnlyCenterboxWarns) {
    centerbox(1, 1, 2, 2, 16, page);
    EXPECT_EQ(take(3, 3), (Art{"www", "wvw", "www"}));
    centercheckeredbox(1, 1, 2, 2, -9, page);
    EXPECT_EQ(take(3, 3), (Art{"222", "212", "222"}));
    drawstylebox(0, 0, 3, 3, 32767, page);
    EXPECT_EQ(take(3, 3), (Art{"www", "wvw", "www"}));
    EXPECT_THAT(log_lines(), ElementsAre("Warning: invalid box style 16 in centerbox"));
}

// A corner box of style s is filled with entry 18 + 2s and bordered with 19 + 2s, so styles -9..14
// have colours; the others take those of the nearest style that has them, and nothing is logged.
TEST_F(Boxes, CornerStylesUseEveryPairOfTheTableFromItsStart) {
    std::iota(uicolors.values.begin(), uicolors.values.end(), 100);
    const struct {
        int style;
        int fill;  // the table entry
    } cases[] = {{INT_MIN, 0}, {-10, 0}, {-9, 0}, {-8, 2},  {-5, 8},  {-2, 14},
                 {-1, 16},     {0, 18},  {7, 32}, {14, 46}, {15, 46}, {INT_MAX, 46}};
    for (const auto& [style, fill] : cases) {
        // Doubling INT_MIN would overflow, so the style has to be limited before the table index
        // is worked out.
        drawstylebox(0, 0, 3, 3, style, page);
        EXPECT_EQ(at(1, 1), 100 + fill) << style;
        EXPECT_EQ(at(0, 0), 101 + fill) << style;
        EXPECT_EQ(styleborder(style), 101 + fill) << style;
        // Neighbouring cases expect the same colours, as -10 and -9 do; without clearing, a box
        // that was not drawn would pass on old pixels.
        clearpage(page);
    }
    EXPECT_THAT(log_lines(), IsEmpty());
}

TEST_F(Boxes, OutlinedTextIsRingedOnFourSidesAndKeepsItsColourSet) {
    Font8x8 dot{};
    // A glyph takes four table entries, and this bit lights its top left pixel.
    dot[4 * 'x'] = 1;
    setfont(dot);
    uicolors.values[14] = 8;
    settextcolors(3, 4);
    printoutlined("x", 0, 0, 5, page);
    // Drawn in 5 rather than the 3 set above: printoutlined leaves its own colour as the current
    // one.
    printtext("x", 4, 0, page);
    EXPECT_EQ(take(6, 3), (Art{".8..5.", "858...", ".8...."}));
}

TEST(UIColors, BuiltInTables) {
    UIColorTable table;
    SetLegacyUIColors(table);
    for (int style = 0; style < 15; ++style) {
        EXPECT_EQ(table.values[18 + 2 * style], 18 + 16 * style);
        EXPECT_EQ(table.values[19 + 2 * style], 28 + 16 * style);
    }
    masterpal = {};
    masterpal[9] = {.red = 0x00, .green = 0x3B, .blue = 0x95};
    // Same values as colour 9 with red and blue exchanged, so mixing up the channels would pick
    // 10.
    masterpal[10] = {.red = 0x95, .green = 0x3B, .blue = 0x00};
    MatchUIColors(table);
    EXPECT_EQ(table.values[7], 9);
}

TEST(UIColors, EachMasterPaletteHasARecordOfTheStoredSize) {
    const Sandbox sandbox;
    playdir = sandbox.path();
    gen[Gen::LastMasterPalette] = 2;
    // The last word gives the record size in bytes: 100 bytes are 50 words, two more than the
    // table holds. Record 1 therefore starts at word 50 and its 48 colours end at word 97.
    write_words("binsize.bin", {0, 0, 0, 0, 0, 0, 0, 100});
    const auto loaded = [](int palette) {
        UIColorTable table;
        // The filler shows that loading replaces old entries in every outcome compared below.
        table.values.fill(-5);
        LoadUIColors(table, palette);
        return table;
    };
    // Must run before the first save, while there is no uicolors.bin and loading falls back to the
    // built-in colours.
    const UIColorTable defaults = loaded(0);
    EXPECT_EQ(defaults[Ui::MenuText], 144);
    EXPECT_EQ(defaults[Ui::Text], 240);

    UIColorTable custom;
    std::iota(custom.values.begin(), custom.values.end(), -1);
    SaveUIColors(custom, 1);
    SaveUIColors(custom, 3);
    const std::vector<int> words = read_words("uicolors.bin");
    ASSERT_EQ(words.size(), 50u + 48);
    EXPECT_EQ(words[50], -1);
    EXPECT_EQ(words[97], 46);
    EXPECT_THAT(log_lines(), ElementsAre("SaveUIColors: attempt to save colors out of range 3"));

    EXPECT_EQ(loaded(1), custom);
    // Palette 2 is in range but its record was not saved, which gives a blank table and not the
    // defaults.
    EXPECT_EQ(loaded(2), UIColorTable{});
    EXPECT_EQ(loaded(3), defaults);
    EXPECT_EQ(loaded(-1), defaults);
}

}  // namespace
}  // namespace quendral
