// What the interpreter and the commands know of each other.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "world/play_state.h"

namespace quendral {

// The values of the statement being completed. Those beyond its own are left from earlier ones.
inline std::array<int, 33> scriptargs;
inline int cmdresult = 0;

// Runs a command and leaves its value in `cmdresult`. Unknown ids do nothing.
void dispatch_command(PlayState& play, int id, int argument_count);

// The running script waits on the command being run; the runner knows for what.
void enter_wait(int argument);

// A literal of the running script. Nothing when it has no string table, or after a script error.
std::optional<std::string> script_table_string(int offset);

}  // namespace quendral
