// What the commands that block are waiting for.
#pragma once

#include <optional>

#include "script/command_ids.h"
#include "script/instance.h"
#include "world/play_state.h"

namespace quendral {

inline Command awaited_command(const ScriptInst& script) {
    return static_cast<Command>(script.statement().value());
}

// Once per tick. Answers the command's value when the wait is over.
std::optional<int> test_wait(ScriptInst& script, const PlayState& play);

}  // namespace quendral
