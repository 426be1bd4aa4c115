// Other programs, run from a test.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace quendral {

using CommandLine = std::vector<std::string>;

// Keeps asking until `condition` holds, and answers whether it did in time. The default is
// generous, as only a failing test has to sit it out.
[[nodiscard]] bool eventually(const std::function<bool()>& condition, double seconds = 30);

// A program in the background, which outlives neither this object nor the test.
class ChildProcess {
public:
    explicit ChildProcess(CommandLine command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t id() const { return pid; }
    void send_signal(int number);
    bool running();

    // Nothing when it does not end; 128 + n when signal n killed it.
    std::optional<int> await_exit();

    // What it has written so far.
    std::string output() const;
    std::string errors() const;

private:
    int output_file;
    int error_file;
    pid_t pid = 0;
    std::optional<int> status;
};

// Runs a program to its end. Empty when it fails.
std::string output_of(CommandLine command);

}  // namespace quendral
