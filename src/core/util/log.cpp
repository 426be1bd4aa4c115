#include "core/util/log.h"

#include <string>

#include "core/util/numbers.h"
#include "platform/files.h"

namespace quendral {
namespace {

// A script can log in an endless loop, which would fill the disk in minutes.
constexpr std::size_t most_bytes_per_run = 16 << 20;

std::size_t bytes_logged = 0;

}  // namespace

void logdebug(std::string_view line) {
    if (bytes_logged > most_bytes_per_run) return;
    std::string text = std::string(line) + "\r\n";
    bytes_logged += text.size();
    if (bytes_logged > most_bytes_per_run) {
        text = "too much to log: no more is written in this run\r\n";
    }

    // The current folder may have come with a game, so a link or a pipe there is not written to.
    platform::append_to_file("g_debug.txt", text);
}

bool checkrange(int value, int low, int high, std::string_view who, std::string_view what) {
    if (inrange(value, low, high)) return true;
    logdebug("{}: invalid {} {}", who, what, value);
    return false;
}

}  // namespace quendral
