/*
 * Opens a headless window from command-line arguments and compares its size, colours and mouse
 * with expected values, then checks the smoothing filter and how arguments are divided into
 * options and plain ones. gfxopen() works from the options parsed just before it, and palettes and
 * pages are sent after that. Smoothing is checked twice: on a tiny picture written out as digits,
 * and on a noisy page against a slow pass in the test itself.
 */
#include "core/video/display.h"

#include <algorithm>
#include <random>

#include <gmock/gmock.h>

#include "core/ui/command_line.h"
#include "core/util/program_exit.h"
#include "core/video/scaling.h"
#include "support/headless.h"

namespace quendral {
namespace {

using Arguments = std::vector<std::string>;
using testing::ElementsAre;

void open_with(const Arguments& arguments) {
    parsecommandline(arguments);
    gfxopen();
}

Arguments plain_arguments(const Arguments& arguments) {
    parsecommandline(arguments);
    Arguments plain;
    for (int n = 1; n <= countplainargs(); ++n) plain.push_back(getplainarg(n));
    return plain;
}

std::uint32_t window_color(int x, int y) {
    const headless::Window& window = headless::window();
    // An indexed window keeps one index per zoomed block, in rows of width / zoom; a true-colour
    // one holds a colour for every window pixel. At zoom 2 and width 640, window pixel (11, 15) is
    // index 7 * 320 + 5.
    if (!window.mode.indexed) return window.colors[y * window.mode.width + x];
    const int zoom = window.mode.zoom;
    return window.palette[window.indices[y / zoom * (window.mode.width / zoom) + x / zoom]];
}

struct Geometry {
    Arguments options;
    int width;
    int height;
    int zoom;
    // Window rows above the picture; not always half of the spare ones, as a window of 240 rows at
    // zoom 1 has 10 above and 30 below.
    int top;
};

class DisplayGeometry : public testing::TestWithParam<Geometry> {};

TEST_P(DisplayGeometry, PictureAndMouseLieWhereTheOptionsPutThem) {
    const auto& [options, width, height, zoom, top] = GetParam();
    open_with(options);
    ASSERT_EQ(headless::window().mode.width, width);
    ASSERT_EQ(headless::window().mode.height, height);

    VideoPage page;
    page.fill(1);
    page[7 * page_width + 5] = 2;
    // The fourth byte 0x07 must not reach the window, whose colours carry 0xFF there.
    gfxsetpalette({PaletteEntry{}, {0x10, 0x20, 0x30}, {0x40, 0x50, 0x60, 0x07}});
    gfxpresent(page);
    for (int y = 0; y < height; ++y) {
        const bool in_picture = y >= top && y < top + page_height * zoom;
        ASSERT_EQ(window_color(width - 1, y) == 0xFF102030, in_picture) << y;
    }
    EXPECT_EQ(window_color(5 * zoom, top + 7 * zoom), 0xFF405060);
    EXPECT_EQ(window_color(6 * zoom - 1, top + 8 * zoom - 1), 0xFF405060);
    EXPECT_EQ(window_color(6 * zoom, top + 7 * zoom), 0xFF102030);

    gfxsetmouse(5, 7);
    EXPECT_EQ(platform::read_mouse()->y, top + 7 * zoom);
    EXPECT_EQ(gfxgetmouse().x, 5);
    // With no mouse to read, the last place must stay.
    headless::set_mouse(std::nullopt);
    EXPECT_EQ(gfxgetmouse().y, 7);
}

// Values out of range leave the defaults, and zoom 3 takes no border. Depth 32 at zoom 1 brings a
// border unasked, which stays when -d 8 follows and the window drops from 240 rows to 220.
INSTANTIATE_TEST_SUITE_P(Options, DisplayGeometry,
                         testing::ValuesIn(std::vector<Geometry>{
                             {{"-z", "9", "-b", "2", "-z", "game.rpg"}, 640, 400, 2, 0},
                             {{"-b", "1", "-b", "0", "/zoom", "1x"}, 320, 200, 1, 0},
                             {{"-border", "1", "-depth", "24"}, 640, 440, 2, 20},
                             {{"-z", "3", "-b", "1"}, 960, 600, 3, 0},
                             {{"-d", "32", "-z", "1"}, 320, 240, 1, 10},
                             {{"-d", "32", "-z", "1", "-d", "8"}, 320, 220, 1, 10},
                         }));

TEST(Display, OnlyTheScreenModeChangesOnceItIsOpen) {
    open_with({"-f"});
    EXPECT_TRUE(headless::window().mode.fullscreen);
    gfxsetpalette({PaletteEntry{1, 2, 3}});
    EXPECT_FALSE(gfxsetoption("border", 1));
    togglefullscreen();
    EXPECT_FALSE(headless::window().mode.fullscreen);
    EXPECT_EQ(headless::window().mode.height, 400);
    EXPECT_EQ(headless::window().palette[0], 0xFF010203);
}

TEST(Display, JoystickAxesAreFloored) {
    // An axis is multiplied by 100 and rounded down, so -0.5 becomes -1 where cutting would give
    // 0, and 99.9 becomes 99.
    headless::set_joystick(1, {{.buttons = 5, .x = -0.005, .y = 0.999}});
    const JoyReading reading = gfxreadjoy(1).value();
    EXPECT_THAT((std::array{reading.buttons, reading.x, reading.y}), ElementsAre(5, -1, 99));
    EXPECT_FALSE(gfxreadjoy(0));
}

// The top left of a page with a diagonal of two pixels, as rows of digits.
std::vector<std::string> smoothed_diagonal(int zoom) {
    VideoPage page{};
    page[1 * page_width + 2] = 1;
    page[2 * page_width + 1] = 1;
    std::vector<std::uint8_t> window(page.size() * zoom * zoom);
    scale_page(page, {.zoom = zoom, .smooth = true}, window);
    std::vector<std::string> rows(4 * zoom);
    for (int y = 0; y < 4 * zoom; ++y) {
        for (int x = 0; x < 4 * zoom; ++x) rows[y] += '0' + window[y * page_width * zoom + x];
    }
    return rows;
}

// At zoom 2, pixel 3 of row 3 has a 1 at its upper right and lower left and turns 1, while pixel 5
// has 0 at both and turns 0. Even rows keep their values.
TEST(Smoothing, TakesOddRowsAtZoom2AndNothingAtZoom1) {
    EXPECT_THAT(smoothed_diagonal(1), ElementsAre("0000", "0010", "0100", "0000"));
    // clang-format off
    EXPECT_THAT(smoothed_diagonal(2), ElementsAre("00000000",
                                                  "00000000",
                                                  "00001100",
                                                  "00011000",
                                                  "00110000",
                                                  "00000000",
                                                  "00000000",
                                                  "00000000"));
    // clang-format on
}

TEST(Smoothing, AtZoom3MatchesAPixelByPixelPassOverTrueColors) {
    constexpr int width = 960;
    VideoPage page;
    std::minstd_rand noise;
    for (auto& pixel : page) pixel = noise() % 4;
    const ColorTable colors = {10, 20, 30, 30};  // two indices that look alike

    std::vector<std::uint32_t> expected(width * 600);
    scale_page(page, {.zoom = 3}, colors, expected);
    const auto at = [&](int x, int y) -> std::uint32_t& { return expected[y * width + x]; };
    // The pass works in place from the top left, so a pixel sees smoothed neighbours above and raw
    // ones below; another order could give another picture. The edge is left out because it lacks
    // diagonal neighbours, and the rising diagonal wins when both match.
    for (int y = 1; y <= 598; ++y) {
        for (int x = 1; x <= 958; ++x) {
            if (at(x + 1, y - 1) == at(x - 1, y + 1)) {
                at(x, y) = at(x + 1, y - 1);
            } else if (at(x - 1, y - 1) == at(x + 1, y + 1)) {
                at(x, y) = at(x - 1, y - 1);
            }
        }
    }
    open_with({"-s", "-z", "3", "-d", "32"});
    MasterPalette palette;
    std::ranges::transform(colors, palette.begin(), PaletteEntry::from_word);
    gfxsetpalette(palette);
    gfxpresent(page);
    for (std::uint32_t& color : expected) color |= 0xFF000000;
    EXPECT_TRUE(headless::window().colors == expected);
}

TEST(CommandLine, PlainArgumentsAreWhatTheOptionsLeave) {
    // An unknown option such as -q swallows a number after it, whereas -s takes none and leaves
    // the 8. A slash word is an option only when it names one, and case counts. An empty argument
    // ends the reading, and a ninth plain one is dropped.
    const std::pair<Arguments, Arguments> cases[] = {
        {{"-z", "a.rpg", "-z", "3", "b"}, {"a.rpg", "b"}},
        {{"-q", "5", "-", "6", "7", "-s", "8"}, {"7", "8"}},
        {{"/home/a/x.rpg", "/w", "/W", "/b", "1"}, {"/home/a/x.rpg", "/W"}},
        {{"a", "", "b"}, {"a"}},
        {{"-z", "", "b"}, {}},
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9"}, {"1", "2", "3", "4", "5", "6", "7", "8"}},
    };
    for (const auto& [arguments, plain] : cases) EXPECT_EQ(plain_arguments(arguments), plain);
    EXPECT_EQ(getplainarg(9), "");
    EXPECT_EQ(getplainarg(0), "");
}

TEST(CommandLine, TextsArePrintedInTheOrderAsked) {
    headless::set_key(Key::Space, true);
    testing::internal::CaptureStdout();
    EXPECT_THROW(parsecommandline(Arguments{"-help", "/v"}), ProgramExit);
    const std::string text = testing::internal::GetCapturedStdout();
    EXPECT_THAT(text,
                testing::StartsWith(
                    "-? -help            Display this help screen\r\n"
                    "-v -version         Show version and build info\r\n"
                    "-f -fullscreen      Start in full-screen mode if possible\r\n"
                    "-w -windowed        Start in windowed mode (default)\r\n"
                    "-z -zoom [1|2|3]    Scale screen to 1x 2x or 3x normal size (2x default)\r\n"
                    "-b -border [0|1]    Add a letterbox border (default off)\r\n"
                    "-d -depth [8|24|32] Set color bit-depth (default 8-bit)\r\n"
                    "-s -smooth          Enable smoothing filter for zoom modes (default off)\r\n"
                    "QUENDRAL tarnquill+ 20080820.2133 "));
    // Past the words above, just the line count is checked: eight for help, five for the version.
    EXPECT_EQ(std::ranges::count(text, '\n'), 8 + 5);
}

}  // namespace
}  // namespace quendral
