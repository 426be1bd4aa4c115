#include "platform/window.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "platform/sdl/backend.h"
#include "platform/sdl/x11_errors.h"

namespace quendral::platform {
namespace {

struct Window {
    SdlHandle<SDL_Window, SDL_DestroyWindow> handle;
    WindowMode mode;
    std::vector<std::uint8_t> indices;
    std::vector<std::uint32_t> colors;  // in indexed mode too, when they have to be stretched
    std::array<std::uint32_t, 256> palette{};
    SdlHandle<SDL_Surface, SDL_FreeSurface> picture;  // a view of `colors`

    ~Window() {
        picture.reset();
        if (window_lost()) {
            // SDL would wait for ever to see it unmapped, and the process ends anyway.
            static_cast<void>(handle.release());
            return;
        }
        handle.reset();
        SDL_Quit();
    }
};

Window window;

// With no display SDL falls back on a driver that shows nothing, and calls that success.
bool driver_is_invisible(std::string_view driver) {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked != nullptr && *asked != '\0') return false;
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

bool start_video() {
    catch_close_signals();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver_is_invisible(driver)) return false;
    // OpenGL costs several times the memory and CPU of a plain copy, but some drivers, Wayland for
    // one, have no other way to show a surface.
    if (driver == "x11" || driver == "offscreen") {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // Keys are read by position; an input method must not swallow them.
    SDL_StopTextInput();
    return true;
}

Uint32 fullscreen_flag(const WindowMode& mode) {
    return mode.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
}

bool create_window(const WindowMode& mode) {
    if (!start_video()) return false;
    window.handle.reset(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         mode.width, mode.height, fullscreen_flag(mode)));
    if (!window.handle) return false;
    watch_for_lost_window(sdl_window());
    return true;
}

void change_window(const WindowMode& mode) {
    SDL_SetWindowFullscreen(sdl_window(), fullscreen_flag(mode));
    SDL_SetWindowSize(sdl_window(), mode.width, mode.height);
    // Or Alt+Enter, still held, would switch straight back.
    release_keys();
}

void size_buffers(const WindowMode& mode) {
    const int pixels = mode.width * mode.height;
    window.indices.resize(mode.indexed ? pixels : 0);
    window.colors.resize(pixels);
    window.picture.reset(SDL_CreateRGBSurfaceWithFormatFrom(
        window.colors.data(), mode.width, mode.height, 32, mode.width * 4, SDL_PIXELFORMAT_RGB888));
}

// The largest centred rectangle of the picture's shape.
SDL_Rect picture_area() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(sdl_window(), &width, &height);
    const WindowMode& mode = window.mode;
    const int fit_width = std::max(std::min(width, height * mode.width / mode.height), 1);
    const int fit_height = std::max(std::min(height, width * mode.height / mode.width), 1);
    return {(width - fit_width) / 2, (height - fit_height) / 2, fit_width, fit_height};
}

using Row = std::span<const std::uint8_t>;

// Whether each index repeats the first of its run, as in a row that was enlarged by `Run` and left
// alone by the smoothing. Pairs are checked eight indices at a time.
template <int Run>
bool in_runs_of(Row row) {
    if (row.size() % Run != 0) return false;
    std::size_t x = 0;
    if constexpr (Run == 2) {
        constexpr std::uint64_t first_of_each_pair = 0x00FF00FF00FF00FF;
        for (; x + sizeof(std::uint64_t) <= row.size(); x += sizeof(std::uint64_t)) {
            std::uint64_t indices = 0;
            std::memcpy(&indices, &row[x], sizeof indices);
            if (((indices ^ indices >> 8) & first_of_each_pair) != 0) return false;
        }
    }
    for (; x < row.size(); x += Run) {
        for (int k = 1; k < Run; ++k) {
            if (row[x + k] != row[x]) return false;
        }
    }
    return true;
}

// One look-up for each run.
template <int Run>
void look_up_runs(Row row, std::uint32_t* target) {
    const std::uint32_t* palette = window.palette.data();
    for (std::size_t x = 0; x < row.size(); x += Run) std::fill_n(target + x, Run, palette[row[x]]);
}

void look_up_row(Row row, std::uint32_t* target) {
    if (in_runs_of<2>(row)) return look_up_runs<2>(row, target);
    if (in_runs_of<3>(row)) return look_up_runs<3>(row, target);
    look_up_runs<1>(row, target);
}

// Does nothing in true colour, which has no indices. The picture is enlarged, so that most rows
// repeat the one above and the rest are made of runs of one index: a colour is looked up about
// once for each pixel of the page, and copied to the others. This is most of the work of showing
// a frame.
void look_up_colors(std::uint32_t* target) {
    const auto width = static_cast<std::size_t>(window.mode.width);
    const Row indices = window.indices;
    for (std::size_t top = 0; top < indices.size(); top += width, target += width) {
        const Row row = indices.subspan(top, width);
        if (top > 0 && std::ranges::equal(row, indices.subspan(top - width, width))) {
            std::memcpy(target, target - width, width * sizeof *target);
        } else {
            look_up_row(row, target);
        }
    }
}

// As it has outside full screen on most desktops, which saves a copy of every frame.
bool has_layout_of_picture(const SDL_Surface& surface) {
    const SDL_Surface& picture = *window.picture;
    return surface.w == picture.w && surface.h == picture.h && surface.pitch == picture.pitch &&
           surface.format->format == picture.format->format;
}

void stretch_picture_onto(SDL_Surface& surface) {
    SDL_Rect area = picture_area();
    if (area.w != surface.w || area.h != surface.h) {
        SDL_FillRect(&surface, nullptr, SDL_MapRGB(surface.format, 0, 0, 0));
    }
    SDL_BlitScaled(window.picture.get(), nullptr, &surface, &area);
}

int to_frame(int position, int start, int shown_size, int size) {
    return std::clamp(position - start, 0, shown_size - 1) * size / shown_size;
}

// Rounded up, so that to_frame leads back to the same pixel.
int to_window(int position, int start, int shown_size, int size) {
    return start + (std::clamp(position, 0, size - 1) * shown_size + size - 1) / size;
}

// Game text is one byte per character; SDL wants UTF-8.
std::string latin1_to_utf8(const std::string& text) {
    const SdlHandle<char, SDL_free> converted(
        SDL_iconv_string("UTF-8", "ISO-8859-1", text.c_str(), text.size() + 1));
    return converted ? converted.get() : "";
}

}  // namespace

bool open_window(const WindowMode& mode) {
    if (window.handle) {
        change_window(mode);
    } else if (!create_window(mode)) {
        return false;
    }
    window.mode = mode;
    size_buffers(mode);
    return true;
}

void set_window_title(const std::string& title) {
    if (window.handle) SDL_SetWindowTitle(sdl_window(), latin1_to_utf8(title).c_str());
}

FrameBuffer frame_buffer() {
    if (window.mode.indexed) return {.indices = window.indices};
    return {.colors = window.colors};
}

void show_frame() {
    repaint_window();
}

void set_window_palette(const std::array<std::uint32_t, 256>& colors) {
    window.palette = colors;
    if (window.mode.indexed) show_frame();
}

SDL_Window* sdl_window() {
    return window.handle.get();
}

void repaint_window() {
    SDL_Surface* surface = window.handle ? SDL_GetWindowSurface(sdl_window()) : nullptr;
    if (surface == nullptr) return;
    if (window.mode.indexed && has_layout_of_picture(*surface)) {
        look_up_colors(static_cast<std::uint32_t*>(surface->pixels));
    } else {
        look_up_colors(window.colors.data());
        stretch_picture_onto(*surface);
    }
    SDL_UpdateWindowSurface(sdl_window());
}

SDL_Point window_to_frame(SDL_Point point) {
    const SDL_Rect area = picture_area();
    return {to_frame(point.x, area.x, area.w, window.mode.width),
            to_frame(point.y, area.y, area.h, window.mode.height)};
}

SDL_Point frame_to_window(SDL_Point point) {
    const SDL_Rect area = picture_area();
    return {to_window(point.x, area.x, area.w, window.mode.width),
            to_window(point.y, area.y, area.h, window.mode.height)};
}

}  // namespace quendral::platform
