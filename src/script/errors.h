// Reporting a script's mistakes.
#pragma once

#include <string_view>

namespace quendral {

// Logs the message, shows it and waits for a key.
void scripterr(std::string_view message);

}  // namespace quendral
