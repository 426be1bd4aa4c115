// Reporting a script's mistakes.
#pragma once

#include <string_view>

namespace quendral {

// Logs the message, shows it and waits for a key.
void scripterr(std::string_view message);

// The same for a mistake after which no script can go on: all of them end.
void abort_scripts(std::string_view message);

}  // namespace quendral
