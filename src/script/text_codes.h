// The codes such as ${H0} that put names and numbers into a game's texts.
#pragma once

#include <string>
#include <string_view>

namespace quendral {

// No script string grows longer than this.
constexpr int max_string_length = 1 << 20;

// A limit of 1 or more cuts the result. Once it is too long for a string, further codes stay.
std::string expand_text_codes(std::string_view text, int limit = 0);

}  // namespace quendral
