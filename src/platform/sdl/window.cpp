#include "platform/window.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/sdl/backend.h"
#include "platform/sdl/x11_errors.h"

namespace quendral::platform {
namespace {

struct Window {
    SdlHandle<SDL_Window, SDL_DestroyWindow> handle;
    WindowMode mode;
    std::vector<std::uint8_t> indices;
    std::vector<std::uint32_t> colors;  // in indexed mode only once they have to be stretched
    std::array<std::uint32_t, 256> palette{};
    SdlHandle<SDL_Surface, SDL_FreeSurface> picture;  // a view of `colors`

    // The indices whose colours the target of the last look-up holds, when it still holds them.
    // Most of a frame is as it was, even while the map scrolls, and an index that has not changed
    // need not be written again.
    std::vector<std::uint8_t> shown;
    const void* shown_in = nullptr;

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

void forget_shown() {
    window.shown_in = nullptr;
}

// The picture's pixels, one `std::uint32_t` each, with no gap between rows.
constexpr Uint32 picture_format = SDL_PIXELFORMAT_RGB888;

int picture_pitch(const WindowMode& mode) {
    return mode.width * static_cast<int>(sizeof(std::uint32_t));
}

void make_picture() {
    const WindowMode& mode = window.mode;
    forget_shown();
    window.colors.resize(mode.width * mode.height);
    window.picture.reset(SDL_CreateRGBSurfaceWithFormatFrom(window.colors.data(), mode.width,
                                                            mode.height, 8 * sizeof(std::uint32_t),
                                                            picture_pitch(mode), picture_format));
}

// An indexed frame has a picture of its own only once it must be stretched onto a window surface
// unlike it, which is seldom: until then that memory is not taken.
void size_buffers() {
    const WindowMode& mode = window.mode;
    forget_shown();
    window.indices.resize(mode.indexed ? frame_size(mode) : 0);
    window.picture.reset();
    if (mode.indexed) {
        window.colors.clear();
        window.colors.shrink_to_fit();
    } else {
        make_picture();
    }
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

constexpr std::size_t quad = 4;  // pixels written at once

// Each index of the row as a square of `Zoom` x `Zoom` pixels.
template <int Zoom>
void look_up_one_by_one(Row row, std::uint32_t* target, std::size_t width) {
    for (std::size_t x = 0; x < row.size(); ++x, target += Zoom) {
        const std::uint32_t color = window.palette[row[x]];
        for (int y = 0; y < Zoom; ++y) std::fill_n(target + y * width, Zoom, color);
    }
}

#if defined(__SSE2__)
// The `part`th four of the pixels that four colours fill at `Zoom`, in one register.
template <int Zoom>
[[gnu::always_inline]] inline __m128i quad_of(const std::array<std::uint32_t, quad>& colors,
                                              std::size_t part) {
    const auto at = [&](std::size_t lane) {
        return static_cast<int>(colors[(quad * part + lane) / Zoom]);
    };
    return _mm_set_epi32(at(3), at(2), at(1), at(0));
}

// Nothing in the process reads the window's own pixels, only the display server does, so they are
// `Streamed`: straight to memory, without the cache fetching each line before it is written. That
// makes showing a frame much cheaper.
template <bool Streamed>
void store_quad(__m128i pixels, std::uint32_t* target) {
    if constexpr (Streamed) {
        _mm_stream_si128(reinterpret_cast<__m128i*>(target), pixels);
    } else {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target), pixels);
    }
}

// The squares of four indices.
template <int Zoom, bool Streamed>
void look_up_quad(const std::uint8_t* indices, std::uint32_t* target, std::size_t width) {
    const std::uint32_t* palette = window.palette.data();
    const std::array<std::uint32_t, quad> colors = {palette[indices[0]], palette[indices[1]],
                                                    palette[indices[2]], palette[indices[3]]};
    for (std::size_t part = 0; part < Zoom; ++part) {
        const __m128i pixels = quad_of<Zoom>(colors, part);
        for (std::size_t y = 0; y < Zoom; ++y) {
            store_quad<Streamed>(pixels, target + y * width + part * quad);
        }
    }
}

// Indices compared at once with those shown. The pixels of so many fill whole cache lines, which
// streaming stores write best.
constexpr std::size_t run = 16;

bool same_run(const std::uint8_t* indices, const std::uint8_t* shown) {
    const __m128i now = _mm_loadu_si128(reinterpret_cast<const __m128i*>(indices));
    const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(shown));
    constexpr int every_index = (1 << run) - 1;  // one bit for each index of the run
    return _mm_movemask_epi8(_mm_cmpeq_epi8(now, before)) == every_index;
}

// As look_up_one_by_one, four indices at a time, but for each run of them that is as in `shown`.
template <int Zoom, bool Streamed>
void look_up_quads(Row row, const std::uint8_t* shown, std::uint32_t* target, std::size_t width) {
    std::size_t x = 0;
    if (shown != nullptr) {
        for (; x + run <= row.size(); x += run, target += run * Zoom) {
            if (same_run(&row[x], &shown[x])) continue;
            for (std::size_t part = 0; part < run; part += quad) {
                look_up_quad<Zoom, Streamed>(&row[x + part], target + part * Zoom, width);
            }
        }
    }
    for (; x < row.size(); x += quad, target += quad * Zoom) {
        look_up_quad<Zoom, Streamed>(&row[x], target, width);
    }
}
#endif

// Rows of `width` pixels, each `Streamed` when it can be. `shown` is null when the target holds
// nothing of use.
template <int Zoom, bool Streamed>
void look_up_rows(const std::uint8_t* shown, std::uint32_t* target, std::size_t width) {
    const std::size_t row_width = width / Zoom;
    const Row indices = window.indices;
    for (std::size_t top = 0; top < indices.size(); top += row_width, target += width * Zoom) {
        const Row row = indices.subspan(top, row_width);
#if defined(__SSE2__)
        if (row_width % quad == 0) {
            look_up_quads<Zoom, Streamed>(row, shown != nullptr ? shown + top : nullptr, target,
                                          width);
            continue;
        }
#endif
        look_up_one_by_one<Zoom>(row, target, width);
    }
#if defined(__SSE2__)
    if constexpr (Streamed) _mm_sfence();  // before the display server is told to read them
#endif
}

template <bool Streamed>
void look_up_zoomed(const std::uint8_t* shown, std::uint32_t* target) {
    const std::size_t width = window.mode.width;
    switch (window.mode.zoom) {
        case 2: return look_up_rows<2, Streamed>(shown, target, width);
        case 3: return look_up_rows<3, Streamed>(shown, target, width);
        default: return look_up_rows<1, Streamed>(shown, target, width);
    }
}

// Most of the work of showing an indexed frame: one look-up for each index that has changed since
// `target` was last written, written to the square of pixels that its zoom gives it. Answers
// whether there was any.
bool look_up_colors(std::uint32_t* target, bool streamed) {
    const bool kept = window.shown_in == target && window.shown.size() == window.indices.size();
    const std::uint8_t* shown = kept ? window.shown.data() : nullptr;
    if (shown != nullptr && window.shown == window.indices) return false;
    const bool aligned = reinterpret_cast<std::uintptr_t>(target) % (quad * sizeof *target) == 0;
    if (streamed && aligned) {
        look_up_zoomed<true>(shown, target);
    } else {
        look_up_zoomed<false>(shown, target);
    }
    window.shown = window.indices;
    window.shown_in = target;
    return true;
}

// As it has outside full screen on most desktops, which saves a copy of every frame.
bool has_layout_of_picture(const SDL_Surface& surface) {
    const WindowMode& mode = window.mode;
    return surface.w == mode.width && surface.h == mode.height &&
           surface.pitch == picture_pitch(mode) && surface.format->format == picture_format;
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
    window.mode.zoom = window_zoom(mode);
    size_buffers();
    return true;
}

void set_window_title(const std::string& title) {
    if (window.handle) SDL_SetWindowTitle(sdl_window(), latin1_to_utf8(title).c_str());
}

FrameBuffer frame_buffer() {
    if (window.mode.indexed) return {.indices = window.indices};
    return {.colors = window.colors};
}

// An indexed frame that is as the last one shown is not sent again: the window still shows it, and
// is repainted whole when it is uncovered.
void show_frame() {
    SDL_Surface* surface = window.handle ? SDL_GetWindowSurface(sdl_window()) : nullptr;
    if (surface == nullptr) return;
    if (!window.mode.indexed) {
        stretch_picture_onto(*surface);
    } else if (has_layout_of_picture(*surface)) {
        if (!look_up_colors(static_cast<std::uint32_t*>(surface->pixels), true)) return;
    } else {
        if (!window.picture) make_picture();
        if (!look_up_colors(window.colors.data(), false)) return;
        stretch_picture_onto(*surface);
    }
    SDL_UpdateWindowSurface(sdl_window());
}

void set_window_palette(const std::array<std::uint32_t, 256>& colors) {
    if (colors != window.palette) forget_shown();
    window.palette = colors;
    if (window.mode.indexed) show_frame();
}

SDL_Window* sdl_window() {
    return window.handle.get();
}

// SDL makes a new surface when the window's size changes, which may lie where the last one did.
void repaint_window() {
    forget_shown();
    show_frame();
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
