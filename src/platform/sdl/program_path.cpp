/*
 * Asks Linux's /proc for the running program; failure gives an empty path.
 */
#include <filesystem>

#include "platform/process.h"

namespace quendral::platform {

std::string program_path() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored);
}

}  // namespace quendral::platform
