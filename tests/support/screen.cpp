/*
 * Starts the engine's graphics on the headless window and reads its frame buffer back as page
 * pixels. screen() picks one index for each page pixel by way of window_row and index_zoom. To
 * find text, search turns it into a TextShape from the current font and tries that shape at each
 * position of the picture, comparing palette indices rather than colours.
 */
#include "support/screen.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/input/controls.h"
#include "core/ui/entry.h"
#include "core/video/display.h"
#include "core/video/font.h"
#include "core/video/palette.h"
#include "data/records/palettes.h"
#include "support/headless.h"

namespace quendral {
namespace {

// Indices of the frame buffer to a pixel of the page, along each side. A window that enlarges the
// page by itself is given the page's own rows.
int index_zoom() {
    // A mode twice as wide as the page gives 2 at zoom 1, but 1 at zoom 2.
    const headless::Window& window = headless::window();
    return window.mode.width / page_width / window.mode.zoom;
}

const std::uint8_t* window_row(int y) {
    const headless::Window& window = headless::window();
    const int width = window.mode.width / window.mode.zoom;
    // Rows beyond the enlarged page are split evenly above and below it: 40 spare rows put the
    // page 20 down.
    const int border_rows =
        (window.mode.height / window.mode.zoom - page_height * index_zoom()) / 2;
    // In a mode without indices the buffer is empty, and at() throws.
    return &window.indices.at((border_rows + y * index_zoom()) * width);
}

// Offsets from a text's top left: the pixels that its glyphs set, and those they leave.
struct TextShape {
    std::vector<int> ink;
    std::vector<int> paper;
};

TextShape shape_of(std::string_view text) {
    TextShape shape;
    for (int x = 0; x < textwidth(text); ++x) {
        const int code = static_cast<unsigned char>(text[x / char_width]);
        // Each glyph takes four words of two columns, the even column in the low byte, with bit y
        // for row y. Column 5 is the high byte of the third word.
        const int column = font[code * 4 + x % char_width / 2] >> (x % 2 * 8);
        for (int y = 0; y < 8; ++y) {
            ((column >> y & 1) != 0 ? shape.ink : shape.paper).push_back(y * page_width + x);
        }
    }
    // Spaces alone would match any plain area. This also guarantees the front() calls in search an
    // element to read.
    if (shape.ink.empty() || shape.paper.empty()) throw std::invalid_argument("invisible text");
    return shape;
}

bool matches(const TextShape& shape, const std::uint8_t* corner, int color) {
    const auto inked = [&](int offset) { return corner[offset] == color; };
    // Paper need only differ from the ink colour, so text over a picture is found too.
    return std::ranges::all_of(shape.ink, inked) && std::ranges::none_of(shape.paper, inked);
}

std::optional<TextSpot> search(std::string_view text, const VideoPage& picture,
                               std::optional<int> wanted) {
    const TextShape shape = shape_of(text);
    const int first_ink = shape.ink.front();
    const int first_paper = shape.paper.front();
    // Negative for text wider than the page, which leaves no position to try.
    const int last_x = page_width - textwidth(text);
    for (int y = 0; y <= page_height - 8; ++y) {
        const std::uint8_t* corner = &picture[y * page_width];
        for (int x = 0; x <= last_x; ++x, ++corner) {
            const int color = corner[first_ink];
            // Two pixels rule out most positions before the full comparison. With no colour
            // wanted, the second test compares the colour with itself.
            if (corner[first_paper] == color || color != wanted.value_or(color)) continue;
            if (matches(shape, corner, color)) return TextSpot{x, y, color};
        }
    }
    return std::nullopt;
}

}  // namespace

Graphics::Graphics() {
    gfxsetoption("zoom", 1);
    opengraphics();
    builtinpalette(masterpal);
    setpalette(masterpal);
    SetDefaultUIColors(uicolors);
    // search reads this same global font, so text drawn in another one is not found.
    loaddefaultfont(font);
    setfont(font);
    buildkeychars();
    setdefaultcontrols();
}

Graphics::~Graphics() {
    // The engine lets go of the window before its input and poll are wiped.
    closegraphics();
    headless::reset();
}

VideoPage screen() {
    const int zoom = index_zoom();
    VideoPage picture;
    std::uint8_t* target = picture.data();
    for (int y = 0; y < page_height; ++y) {
        const std::uint8_t* row = window_row(y);
        for (int x = 0; x < page_width; ++x) *target++ = row[x * zoom];
    }
    return picture;
}

int pixel(int x, int y) {
    return window_row(y)[x * index_zoom()];
}

std::ostream& operator<<(std::ostream& out, const TextSpot& spot) {
    return out << "(" << spot.x << ", " << spot.y << ") in colour " << spot.color;
}

std::optional<TextSpot> find_text(std::string_view text, const VideoPage& picture) {
    return search(text, picture, std::nullopt);
}

bool shows(std::string_view text) {
    return find_text(text).has_value();
}

bool shows(std::string_view text, Ui color) {
    return search(text, screen(), uicolors[color]).has_value();
}

bool shows_selected(std::string_view text) {
    return shows(text, Ui::Selected) || shows(text, Ui::SelectedBlink);
}

}  // namespace quendral
