// The entry points of libFuzzer, which leaves options that start with "--" to us.
// usage: fuzzer --target=NAME [--seeds=FOLDER] [--keep-going] [libFuzzer's options, folders, files]
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include <fmt/core.h>

#include "fuzz/targets.h"
#include "support/sandbox.h"

using namespace quendral;
using namespace quendral::fuzz;

namespace {

Target target;
bool keep_going = false;

std::optional<std::string> option(std::span<char*> arguments, std::string_view prefix) {
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(prefix)) return std::string(argument.substr(prefix.size()));
    }
    return std::nullopt;
}

Target named_target(const std::string& name) {
    for (const Target& candidate : all_targets()) {
        if (candidate.name == name) return candidate;
    }
    fmt::print(stderr, "no target is named \"{}\"\n", name);
    std::exit(EXIT_FAILURE);
}

}  // namespace

extern "C" {

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

// A child process pays for every page that it touches, so freed memory is soon used again. Leaks
// are not looked for, as a child ends without cleaning up.
const char* __asan_default_options() {
    return "quarantine_size_mb=1:thread_local_quarantine_size_kb=64:malloc_context_size=0:"
           "allocator_release_to_os_interval_ms=-1:detect_leaks=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

int LLVMFuzzerInitialize(const int* argc, char*** argv) {
    const std::span arguments(*argv, *argc);
    target = named_target(option(arguments, "--target=").value_or(""));
    keep_going = option(arguments, "--keep-going").has_value();
    if (const auto folder = option(arguments, "--seeds=")) {
        int number = 0;
        for (const Bytes& seed : target.seeds()) {
            write_bytes(fmt::format("{}/seed-{}", *folder, number++), seed);
        }
    }
    return 0;
}

// The process that died has kept the input already.
int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!target.run({data, size}) && !keep_going) std::_Exit(EXIT_FAILURE);
    return 0;
}

// A game is played only a few times a second, too seldom to get far a byte at a time. So most
// often a whole stretch of the decisions is made anew.
std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                    unsigned int seed) {
    if (!target.structured || size == 0 || seed % 4 == 0) {
        return LLVMFuzzerMutate(data, size, max_size);
    }
    const Bytes fresh = noise(static_cast<int>(seed), static_cast<int>(size) + 4);
    Input dice(fresh);
    const std::size_t start = seed % 4 == 1 ? 0 : dice.word() % size;
    const std::size_t length = 1 + dice.word() % (size - start);
    std::copy_n(dice.rest().begin(), length, data + start);
    return size;
}

}  // extern "C"
