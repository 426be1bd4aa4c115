// Showing a text to a player who may have started the program without a console.
#pragma once

#include <string_view>

namespace quendral {

// Prints the text on the console and, if there is a display, in a plain window until a key is
// pressed. For use instead of opengraphics, not after it.
[[noreturn]] void showtextandexit(std::string_view text);

}  // namespace quendral
