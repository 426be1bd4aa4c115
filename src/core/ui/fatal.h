// The screen for faults that the player must hear of.
#pragma once

#include <string_view>

#include "platform/keys.h"

namespace quendral {

// Esc ends the program with status 1; any other key returns, and the caller goes on as it can.
void showfatal(std::string_view message);

Key debugbox(std::string_view message);

}  // namespace quendral
