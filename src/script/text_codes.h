// The codes such as ${H0} that put names and numbers into a game's texts.
#pragma once

#include <string>
#include <string_view>

namespace quendral {

// A limit of 1 or more cuts the result.
std::string expand_text_codes(std::string_view text, int limit = 0);

}  // namespace quendral
