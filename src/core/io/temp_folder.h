// The folder that holds one run's temporary files.
#pragma once

#include <string>

namespace quendral {

// Creates a new folder that only this user can enter, and answers its path, ending in "/".
std::string picktempdir();

}  // namespace quendral
