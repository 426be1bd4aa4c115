/*
 * Puts a check in front of open, rename and unlink. Each wrapper hands its path to the live guard,
 * which aborts unless a mask allows it, and only then calls the real function. With no guard alive
 * the check is skipped.
 */
#include "fuzz/write_guard.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <fnmatch.h>

namespace quendral::fuzz {
namespace {

namespace fs = std::filesystem;

// Set and cleared by the guard itself. The newest guard takes over, and the end of any guard
// leaves none active, so they must not overlap.
const WriteGuard* active_guard = nullptr;

void check_write(const char* path) {
    if (active_guard != nullptr) active_guard->check(path);
}

}  // namespace

WriteGuard::WriteGuard(std::vector<std::string> masks)
    : masks(std::move(masks)), folder(fs::current_path()) {
    active_guard = this;
}

WriteGuard::~WriteGuard() {
    active_guard = nullptr;
}

void WriteGuard::check(const char* path) const {
    // An absolute path replaces the folder, and ".." is resolved before matching: in /w, "a/../b"
    // is matched as "b".
    const std::string full = (fs::path(folder) / path).lexically_normal();
    const auto allows = [&](const std::string& mask) {
        return full.starts_with(folder + "/") &&
               fnmatch(mask.c_str(), &full[folder.size() + 1], FNM_PATHNAME) == 0;
    };
    if (std::ranges::none_of(masks, allows)) fail("a write to " + full);
}

void fail(const std::string& finding) {
    fmt::print(stderr, "FINDING: {}\n", finding);
    std::abort();
}

extern "C" {

int __real_open(const char* path, int flags, ...);
int __real_rename(const char* from, const char* to);
int __real_unlink(const char* path);

int __wrap_open(const char* path, int flags, ...) {
    std::va_list arguments;
    va_start(arguments, flags);
    // A mode is passed only with O_CREAT; reading an argument that is not there is undefined.
    const mode_t mode = (flags & O_CREAT) != 0 ? va_arg(arguments, mode_t) : 0;
    va_end(arguments);
    if ((flags & O_ACCMODE) != O_RDONLY) check_write(path);
    return __real_open(path, flags, mode);
}

int __wrap_rename(const char* from, const char* to) {
    check_write(from);
    check_write(to);
    return __real_rename(from, to);
}

int __wrap_unlink(const char* path) {
    check_write(path);
    return __real_unlink(path);
}

}  // extern "C"

}  // namespace quendral::fuzz
