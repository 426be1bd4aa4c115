/*
 * Starts other programs with posix_spawnp, which searches PATH, and waits for them to end.
 */
#include "platform/process.h"

#include <cerrno>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quendral::platform {

int process_id() {
    return getpid();
}

bool run_process(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    // These pointers lead into `words`, which must stay unchanged until the spawn.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) continue;
    // The exit status is not looked at: a program that ran and failed also gives true.
    return true;
}

}  // namespace quendral::platform
