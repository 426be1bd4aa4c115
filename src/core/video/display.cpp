/*
 * Turns pages of colour indices into what the window shows, and turns mouse and joystick readings
 * back into the program's units. The settings in `display` are chosen before gfxopen and decide
 * the size and kind of the window; after that just the windowed flag can change, which opens the
 * window anew. gfxsetpalette keeps the colours in color_table, which goes to an indexed window as
 * its palette and is otherwise applied by gfxpresent. The mouse functions convert with the same
 * zoom and border that place the picture.
 */
#include "core/video/display.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "core/host.h"
#include "core/util/enum_array.h"
#include "core/util/numbers.h"
#include "core/video/scaling.h"
#include "platform/window.h"

namespace quendral {
namespace {

struct DisplaySettings {
    Scaling scaling;
    bool true_color = false;  // depths 24 and 32 are the same thing
    bool border = false;
    bool windowed = true;
    bool opened = false;
};

DisplaySettings display;
ColorTable color_table;

// Guards last_mouse, which gfxgetmouse both updates and copies out.
std::mutex mouse_lock;
platform::MouseReading last_mouse;

// The smallest true-colour window is 320x240, whether a border was asked for or not.
bool needs_tall_window() {
    return display.scaling.zoom == 1 && display.true_color;
}

// Rows above the picture, in window pixels: 20 at zoom 2. At zoom 3 there are none, even when a
// border was asked for.
int border_rows() {
    return display.border && display.scaling.zoom != 3 ? 10 * display.scaling.zoom : 0;
}

// An indexed window enlarges the page by itself, unless it is to be smoothed.
int frame_zoom() {
    return display.true_color || display.scaling.smooth ? 1 : display.scaling.zoom;
}

// At zoom 2 with a border, the window is 40 rows taller than the doubled page.
platform::WindowMode window_mode() {
    const int zoom = display.scaling.zoom;
    return {.width = page_width * zoom,
            .height = needs_tall_window() ? 240 : page_height * zoom + 2 * border_rows(),
            .indexed = !display.true_color,
            .fullscreen = !display.windowed,
            .zoom = frame_zoom()};
}

void upload_palette() {
    if (display.opened && !display.true_color) platform::set_window_palette(color_table);
}

// Rounds down rather than toward zero: 0.255 gives 25, but -0.255 gives -26.
int axis_percent(double axis) {
    return static_cast<int>(std::floor(100 * axis));
}

}  // namespace

// Answers whether a border is in force, whichever option was named. Unlisted values fall back: a
// zoom of 5 becomes 2, and a depth of 16 becomes indexed.
bool gfxsetoption(std::string_view name, int value) {
    if (display.opened) return false;
    if (name == "zoom") display.scaling.zoom = value == 1 || value == 3 ? value : 2;
    if (name == "depth") display.true_color = value == 24 || value == 32;
    if (name == "border") display.border = value == 1;
    if (name == "smooth") display.scaling.smooth = value == 1;
    // Tested after the options, since zoom and depth may complete the pair in either order. It
    // also overrides a border of 0 given in this mode.
    if (needs_tall_window()) display.border = true;
    return border_rows() > 0;
}

std::string gfxoptionhelp() {
    return "-z -zoom [1|2|3]    Scale screen to 1x 2x or 3x normal size (2x default)\r\n"
           "-b -border [0|1]    Add a letterbox border (default off)\r\n"
           "-d -depth [8|24|32] Set color bit-depth (default 8-bit)\r\n"
           "-s -smooth          Enable smoothing filter for zoom modes (default off)";
}

void gfxopen() {
    if (display.opened) return;
    if (!platform::open_window(window_mode())) {
        std::fputs("quendral: no display could be opened\n", stderr);
        endprogram(false, EXIT_FAILURE);
    }
    // From here on gfxsetoption refuses changes, so the frame layout stays as the window was
    // opened.
    display.opened = true;
}

// The platform closes the window when the program ends.
void gfxclose() {}

void gfxpresent(const VideoPage& picture) {
    if (!display.opened) return;
    const platform::FrameBuffer frame = platform::frame_buffer();
    const int zoom = frame_zoom();
    // The size of the upper border in frame pixels, which the picture skips. At zoom 2 an indexed
    // window has 20 / 2 * 640 / 2 = 3200, or 10 rows of 320; in true colour it is 20 * 640 =
    // 12800.
    const int border_pixels = border_rows() / zoom * window_mode().width / zoom;
    if (display.true_color) {
        scale_page(picture, display.scaling, color_table, frame.colors.subspan(border_pixels));
    } else {
        // The part of the enlargement that the window does not do: 1 for a plain picture, the full
        // zoom for a smoothed one.
        const Scaling scaling = {display.scaling.zoom / zoom, display.scaling.smooth};
        scale_page(picture, scaling, frame.indices.subspan(border_pixels));
    }
    platform::show_frame();
}

void gfxsetpalette(const MasterPalette& palette) {
    constexpr std::uint32_t opaque = 0xFF000000;
    std::ranges::transform(palette, color_table.begin(),
                           [](PaletteEntry entry) { return opaque | entry.word(); });
    upload_palette();
}

// False makes savepagebmp write the file itself.
bool gfxscreenshot(const std::string& /*path*/, int /*page*/) {
    return false;
}

void gfxsetwindowed(bool windowed) {
    if (windowed == display.windowed) return;
    // Kept even while no window is open, for gfxopen to use.
    display.windowed = windowed;
    if (display.opened && platform::open_window(window_mode())) upload_palette();
}

void gfxtogglewindowed() {
    gfxsetwindowed(!display.windowed);
}

void gfxsettitle(const std::string& title) {
    platform::set_window_title(title);
}

void togglefullscreen() {
    gfxtogglewindowed();
}

void setwindowtitle(const std::string& title) {
    gfxsettitle(title);
}

void gfxinitinput() {
    platform::move_pointer(0, 0);
    platform::hide_pointer();
}

void gfxpollevents() {
    platform::pump_events();
}

std::bitset<scancode_count> gfxscankeys() {
    return platform::sample_keys();
}

int gfxmousestatus() {
    return 0;
}

platform::MouseReading gfxgetmouse() {
    const std::scoped_lock lock(mouse_lock);
    if (const auto reading = platform::read_mouse()) {
        // The whole reading is taken over, then its position is put into page pixels. At zoom 2
        // with a border, the window point (100, 60) becomes (50, 20). Over the upper border y
        // comes out as 0 or less.
        last_mouse = *reading;
        last_mouse.x = reading->x / display.scaling.zoom;
        last_mouse.y = (reading->y - border_rows()) / display.scaling.zoom;
    }
    return last_mouse;
}

void gfxsetmouse(int x, int y) {
    // The reverse of the conversion in gfxgetmouse, so a position set here reads back the same.
    platform::move_pointer(x * display.scaling.zoom, y * display.scaling.zoom + border_rows());
}

// The pointer stays free to leave the window; readmouse confines the readings instead.
void gfxmouserect(int /*x_min*/, int /*x_max*/, int /*y_min*/, int /*y_max*/) {}

std::optional<JoyReading> gfxreadjoy(int number) {
    const auto reading = platform::read_joystick(number);
    if (!reading) return std::nullopt;
    return JoyReading{reading->buttons, axis_percent(reading->x), axis_percent(reading->y)};
}

bool gfxreadjoystate(JoyConfig& config, int number) {
    const auto reading = gfxreadjoy(number);
    if (!reading) return false;
    config.x = reading->x;
    config.y = reading->y;
    config.button_a = hasbit(reading->buttons, ordinal(JoyButton::A));
    config.button_b = hasbit(reading->buttons, ordinal(JoyButton::B));
    return true;
}

}  // namespace quendral
