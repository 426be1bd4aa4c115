// This process and the programs it starts.
#pragma once

#include <string>
#include <vector>

namespace quendral::platform {

// The full path of the running program.
std::string program_path();

// A number that no other process running now has.
int process_id();

// Runs a program without a shell and waits for it. False when it could not be started.
bool run_process(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace quendral::platform
