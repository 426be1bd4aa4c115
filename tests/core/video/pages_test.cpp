/*
 * Checks how pages are copied, cleared, lent out as temporary pages and shown, and how palettes
 * reach the window. setpalette() just notes its colours and the next presentpage() sends them, so
 * the tests compare upload counts around those calls. Time is the headless clock's, moved by the
 * tests or by the fades themselves, which is why frame rates and fade lengths come out exact.
 */
#include "core/video/pages.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "core/video/palette.h"
#include "platform/clock.h"
#include "support/driver.h"
#include "support/headless.h"
#include "support/sandbox.h"
#include "support/screen.h"

namespace quendral {
namespace {

using testing::Each;
using testing::ElementsAre;

class Pages : public testing::Test {
    Sandbox sandbox;
    Graphics graphics;
};
using Palette = Pages;

int row_color(int page, int row) {
    return videopage(page)[row * page_width + page_width - 1];
}

int rows_in_color(int page, int color) {
    return static_cast<int>(std::ranges::count(videopage(page), color)) / page_width;
}

std::uint32_t shown_color(int index) {
    return headless::window().palette[index] & 0xFFFFFF;
}

TEST_F(Pages, CopyingKeepsToTheRowsThatBothPagesHave) {
    struct Case {
        int source_top, top, bottom, first_row, rows;
    };
    clearpage(2, 0, 199, 7);
    // From source row 190 only ten rows are left, so ten are copied though 200 are asked for. Row
    // 999 is pulled back to 199, which leaves one; a bottom above the top copies none.
    for (const Case& c :
         {Case{0, 150, 199, 150, 50}, Case{190, 0, 199, 0, 10}, Case{-5, -5, 999, 0, 200},
          Case{0, 20, 10, 0, 0}, Case{999, 5, 9, 5, 1}}) {
        clearpage(3);
        copypage(2, 3, c.source_top, c.top, c.bottom);
        EXPECT_EQ(rows_in_color(3, 7), c.rows);
        EXPECT_EQ(row_color(3, c.first_row), c.rows > 0 ? 7 : 0);
    }
}

TEST_F(Pages, ACopyMayOverlapItsSource) {
    for (int row = 0; row < page_height; ++row) clearpage(2, row, row, row);
    // A copy row by row from the top would spread row 0 over the page and leave 0 at row 199.
    copypage(2, 2, 0, 1, 199);
    EXPECT_EQ(row_color(2, 1), 0);
    EXPECT_EQ(row_color(2, 199), 198);
}

TEST_F(Pages, ClearingRaisesTheBottomToTheTopAndSelectsThePage) {
    clearpage(3, 150, 100, 9);
    EXPECT_EQ(rows_in_color(3, 9), 1);
    EXPECT_EQ(row_color(3, 150), 9);
    EXPECT_EQ(workpage, 3);
}

TEST_F(Pages, TemporaryPagesComeBackBlank) {
    const TempPage first;
    {
        const TempPage second;
        EXPECT_EQ(first.page(), 4);
        EXPECT_EQ(second.page(), 5);
        clearpage(second.page(), 0, 199, 9);
    }
    // Freeing the second page, which clearpage() had selected, falls back to page 0.
    EXPECT_EQ(workpage, 0);
    freepage(5);
    EXPECT_THAT(log_lines(), ElementsAre("Tried to free unallocated page 5"));
    EXPECT_EQ(newtemppage(), 5);
    EXPECT_EQ(rows_in_color(5, 0), page_height);
}

TEST_F(Pages, AFourthTemporaryPageIsFatalAndThenPageZeroStandsIn) {
    const std::array<TempPage, 3> all;
    int page = -1;
    // The message waits for a key, so the call runs in a Driver that lets the test look at the
    // screen and then tap.
    Driver d([&] { page = TempPage().page(); });
    EXPECT_TRUE(shows("Max number of temp video pages exceeded"));
    d.tap(Key::Space);
    EXPECT_EQ(page, 0);
    clearpage(0);
    EXPECT_THAT(log_lines(), ElementsAre("fatal error:Max number of temp video pages exceeded"));
}

TEST_F(Pages, TheFrameRateIsShownAfterEachFullSecond) {
    const auto present_every = [](int milliseconds, int frames) {
        for (int n = 0; n < frames; ++n) {
            headless::advance_clock(milliseconds);
            clearpage(0);
            presentpage(0);
        }
    };
    showfps = true;
    // 18 frames take 990 ms, and the nineteenth passes the second: 19 / 1.045 is 18.18, cut to
    // 18.1. Later 4 frames in 1.328 seconds give 3.01, shown as 3.
    present_every(55, 18);
    EXPECT_FALSE(shows("fps:"));
    present_every(55, 1);
    EXPECT_EQ(find_text("fps:18.1"), (TextSpot{256, 191, uicolors[Ui::Text]}));
    present_every(332, 4);
    EXPECT_TRUE(shows("fps:3  "));
}

TEST_F(Palette, NewColorsWaitForTheNextPageAndAreSentOnce) {
    MasterPalette palette;
    palette[1] = {1, 2, 3};
    const int uploads = headless::window().palette_uploads;
    setpalette(palette);
    EXPECT_EQ(headless::window().palette_uploads, uploads);
    presentpage(0);
    presentpage(0);
    EXPECT_EQ(headless::window().palette_uploads, uploads + 1);
    EXPECT_EQ(shown_color(1), 0x010203U);
}

TEST_F(Palette, AFadeTakesThirtyTwoStepsAndEndsOnItsTarget) {
    masterpal[1] = {255, 3, 128};
    setpalette({});
    const int uploads = headless::window().palette_uploads;
    const double start = platform::seconds();
    fadein();
    EXPECT_TRUE(fadedin);
    EXPECT_EQ(shown_color(1), 0xFF0380U);
    // One upload for the waiting black palette and 32 for the steps, 15 ms apart: 0.48 seconds.
    EXPECT_EQ(headless::window().palette_uploads, uploads + 1 + 32);
    EXPECT_NEAR(platform::seconds() - start, 0.48, 1e-6);

    fadeout(0, 255, 9);
    EXPECT_FALSE(fadedin);
    EXPECT_THAT(headless::window().palette, Each(headless::window().palette[1]));
    EXPECT_EQ(shown_color(1), 0x00FF09U);
}

TEST_F(Palette, AFadeMovesEachChannelByAtMostEight) {
    static std::vector<std::uint32_t> seen;
    masterpal.fill({20, 250, 100});
    setpalette(masterpal);
    const auto sample = [] {
        seen.push_back(shown_color(7));
        return seen.size() < 4;
    };
    presentpage(0);
    platform::start_poll_thread(sample, 15);
    // Thirty-two steps of 8 reach 256, enough for the widest change of 255.
    fadetocolor(0, 255, 100);
    EXPECT_THAT(seen, ElementsAre(0x14FA64, 0x0CFF64, 0x04FF64, 0x00FF64));
}

TEST(NearestColor, GoesBySquaredDistanceAndPrefersTheLowerIndex) {
    MasterPalette palette;
    palette[3] = {100, 100, 110};
    palette[7] = {100, 110, 100};
    palette[5] = palette[9] = {200, 0, 0};
    palette[10] = {0, 212, 0};
    palette[11] = {6, 206, 6};
    EXPECT_EQ(nearestcolor(palette, 200, 0, 0), 5);
    EXPECT_EQ(nearestcolor(palette, 100, 100, 100), 3);
    // Squared, entry 11 is 3 * 36 = 108 away and entry 10 is 144; by summed differences, 18
    // against 12, entry 10 would win.
    EXPECT_EQ(nearestcolor(palette, 0, 200, 0), 11);
}

}  // namespace
}  // namespace quendral
