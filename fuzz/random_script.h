// Scripts that are well formed, and so reach the commands, but mean nothing.
#pragma once

#include "fuzz/input.h"

namespace quendral::fuzz {

// The compiled file.
Bytes random_script(Input input);

}  // namespace quendral::fuzz
