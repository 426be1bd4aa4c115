// The engine's state is program-wide, so each input is played in a process of its own. That is what
// makes a finding repeat from its input alone.
#pragma once

#include <functional>

namespace quendral::fuzz {

// Runs `function` in a child process, and takes over its coverage. False when the child died.
[[nodiscard]] bool run_isolated(const std::function<void()>& function);

// For the child, at its start and at every frame. A script may well loop for ever, so when no
// further frame comes the window is asked to close. Only if that does not help is it a finding.
void await_next_frame();

}  // namespace quendral::fuzz
