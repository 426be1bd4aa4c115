// The folder that holds one run's temporary files.
#pragma once

#include <string>

namespace quendral {

// Creates a new folder that only this user can enter, and answers its path, ending in "/".
std::string picktempdir();

// Says on the console why the play folder cannot be used.
void tempfolderwarning();

}  // namespace quendral
