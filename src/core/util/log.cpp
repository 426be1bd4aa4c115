#include "core/util/log.h"

#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "core/util/numbers.h"

namespace quendral {

void logdebug(std::string_view line) {
    // The current folder may have come with a game, so a link or a pipe there is not written to.
    constexpr int flags = O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const int log = open("g_debug.txt", flags, 0666);
    if (log < 0) return;
    const std::string text = std::string(line) + "\r\n";
    [[maybe_unused]] const auto written = write(log, text.data(), text.size());
    close(log);
}

bool checkrange(int value, int low, int high, std::string_view who, std::string_view what) {
    if (inrange(value, low, high)) return true;
    logdebug("{}: invalid {} {}", who, what, value);
    return false;
}

}  // namespace quendral
