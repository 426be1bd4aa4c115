// Starting the graphics for a test, and reading what the player sees.
#pragma once

#include <optional>
#include <ostream>
#include <string_view>

#include "core/ui/colors.h"
#include "core/video/pages.h"

namespace quendral {

// While this lives: a window at zoom 1, pages, input, the default controls, and the built-in font,
// palette and UI colours. Make it a member of the fixture, ahead of any Driver.
class Graphics {
public:
    Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;
    ~Graphics();
};

// The picture presented last, in page pixels at any zoom. The display's depth must be 8.
VideoPage screen();
int pixel(int x, int y);

// The first glyph's top left, which printoutlined puts one pixel right of and below its (x, y).
struct TextSpot {
    int x = 0;
    int y = 0;
    int color = 0;
    bool operator==(const TextSpot&) const = default;
};
std::ostream& operator<<(std::ostream& out, const TextSpot& spot);

// The topmost place where the glyphs of `font` spell the text, whole and in one colour. It may be
// part of a longer text.
std::optional<TextSpot> find_text(std::string_view text, const VideoPage& picture = screen());
bool shows(std::string_view text);
bool shows(std::string_view text, Ui color);

// In either of the two colours of a list's cursor.
bool shows_selected(std::string_view text);

}  // namespace quendral
