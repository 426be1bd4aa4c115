// The end of the program: `endprogram`, and the folders that it removes.
#pragma once

#include <string>

#include "core/host.h"

namespace quendral {

// Where archives are unpacked. This is `playdir`, unless the game is itself a folder.
std::string own_play_folder();

}  // namespace quendral
