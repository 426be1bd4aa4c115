/*
 * Writes a text to the console, then draws it once into a window of its own, waits for a key or a
 * request to close, and ends the program by throwing. When no window opens, the console output is
 * all there is.
 */
#include "core/ui/text_window.h"

#include <cstdint>
#include <cstdio>
#include <span>

#include "core/util/program_exit.h"
#include "core/util/version.h"
#include "core/video/font.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/window.h"

namespace quendral {
namespace {

// A console's 80 columns by 25 lines, with the built-in font at twice its height.
constexpr int columns = 80;
constexpr int lines = 25;
constexpr int line_height = 16;
constexpr platform::WindowMode text_mode = {.width = columns * char_width,
                                            .height = lines * line_height};
constexpr std::uint32_t paper_color = 0xFF000000;
constexpr std::uint32_t ink_color = 0xFFC0C0C0;

void draw_character(const Font8x8& glyphs, unsigned char character, std::span<std::uint8_t> cell) {
    for (int x = 0; x < char_width; ++x) {
        const int column = glyphcolumn(glyphs, character, x);
        // Each bit of the column covers two rows: rows 4 and 5 both show bit 2. The result, 0 or
        // 1, picks paper or ink from the two-colour palette.
        for (int y = 0; y < line_height; ++y) cell[y * text_mode.width + x] = column >> (y / 2) & 1;
    }
}

void draw_text(std::string_view text, std::span<std::uint8_t> pixels) {
    Font8x8 glyphs;
    loaddefaultfont(glyphs);
    int column = 0;
    int line = 0;
    // Text past column 80 is cut off, not wrapped, and so is any line past the 25th. A newline
    // only moves down, so lines have to end in "\r\n".
    for (const char character : text) {
        if (character == '\r') {
            column = 0;
        } else if (character == '\n') {
            ++line;
        } else if (column < columns && line < lines) {
            const int corner = line * line_height * text_mode.width + column * char_width;
            draw_character(glyphs, character, pixels.subspan(corner));
            ++column;
        }
    }
}

void wait_for_key() {
    constexpr int poll_ms = 25;
    while (platform::sample_keys().none() && !platform::close_requested()) {
        platform::sleep_ms(poll_ms);
    }
}

}  // namespace

void showtextandexit(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    // Flushed now, because the wait for a key may last.
    std::fflush(stdout);
    if (platform::open_window(text_mode)) {
        platform::set_window_title(std::string(version_name));
        platform::set_window_palette({paper_color, ink_color});
        draw_text(text, platform::frame_buffer().indices);
        platform::show_frame();
        wait_for_key();
    }
    throw ProgramExit{};
}

}  // namespace quendral
