// The lump of global strings.
#pragma once

#include <map>
#include <string>

#include "core/io/file.h"

namespace quendral {

// Ends with the last string given, so that the player's defaults apply to the captions after it.
Bytes string_lump(const std::map<int, std::string>& strings);

}  // namespace quendral
