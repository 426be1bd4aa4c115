// Keeps the engine to its own files. The linker routes its calls of the C library through here.
#pragma once

#include <string>
#include <vector>

namespace quendral::fuzz {

// While it lives, the program aborts rather than create, change or remove any file but those that
// match one of the wildcard masks. They start at the current folder, and "*" never matches a "/".
class WriteGuard {
public:
    explicit WriteGuard(std::vector<std::string> masks);
    WriteGuard(const WriteGuard&) = delete;
    WriteGuard& operator=(const WriteGuard&) = delete;
    ~WriteGuard();

    void check(const char* path) const;

private:
    std::vector<std::string> masks;
    std::string folder;
};

// Reports a finding and aborts, on which libFuzzer keeps the input.
[[noreturn]] void fail(const std::string& finding);

}  // namespace quendral::fuzz
