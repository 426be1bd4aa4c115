// The program's one window. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace quendral::platform {

struct WindowMode {
    int width = 0;  // in pixels of the window
    int height = 0;
    bool indexed = true;  // one palette index per pixel; otherwise one 0xFFRRGGBB value
    bool fullscreen = false;
    // Indexed only: each index fills a square of zoom x zoom pixels. Width and height divide by it.
    int zoom = 1;
};

// The zoom that a window takes from its mode: 1 but for an indexed mode of zoom 2 or 3 that both
// sides divide by.
constexpr int window_zoom(const WindowMode& mode) {
    const bool usable = mode.indexed && (mode.zoom == 2 || mode.zoom == 3);
    return usable && mode.width % mode.zoom == 0 && mode.height % mode.zoom == 0 ? mode.zoom : 1;
}

// The number of indices or colours in its frame buffer.
constexpr int frame_size(const WindowMode& mode) {
    const int zoom = window_zoom(mode);
    return mode.width / zoom * (mode.height / zoom);
}

// The window's pixels, rows of `width` back to back; in indexed mode rows of `width / zoom`
// indices, `height / zoom` of them. Only the span that suits the mode is filled.
struct FrameBuffer {
    std::span<std::uint8_t> indices;
    std::span<std::uint32_t> colors;
};

// Opens the window, or changes its mode. False when there is no display.
bool open_window(const WindowMode& mode);
void set_window_title(const std::string& title);

FrameBuffer frame_buffer();
void show_frame();

// An indexed window takes the new colours at once, without waiting for the next frame.
void set_window_palette(const std::array<std::uint32_t, 256>& colors);

}  // namespace quendral::platform
