// The password with which the editor guards a game. The player never asks for it; it only carries
// it over from the older of its three forms in the general data to the newer.
#pragma once

#include <string>
#include <string_view>

namespace quendral {

// Adds n to every character code, wrapping around.
std::string rotatechars(std::string_view text, int n);

// The oldest form: one character to a word.
std::string readpasswordwords();
void writepasswordwords(std::string_view password);

// The next: one bit to a word.
std::string readpasswordbits();
void writepasswordbits(std::string_view password);

// The newest: two characters to a word, in the place of the oldest.
std::string readpasswordtext();
void writepasswordtext(std::string_view password);

}  // namespace quendral
