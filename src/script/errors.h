// Reporting a script's mistakes.
#pragma once

#include <string>
#include <string_view>

namespace quendral {

// Logs the message, shows it and waits for a key.
void scripterr(std::string_view message);

// The same for a mistake after which no script can go on: all of them end.
void abort_scripts(std::string_view message);

// Thrown from the depths of an evaluation; the interpreter catches it and aborts the scripts.
struct ScriptFault {
    std::string message;
};

}  // namespace quendral
