// The program from start-up to shutdown.
#pragma once

#include <string>
#include <vector>

namespace quendral {

// Runs until the player leaves, and answers the exit status. `arguments` starts with our own name.
int run_program(const std::vector<std::string>& arguments);

}  // namespace quendral
