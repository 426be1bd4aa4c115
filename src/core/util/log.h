// The debug log, where recoverable faults are reported, and the check for untrusted numbers.
#pragma once

#include <iterator>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace quendral {

// Appends one line to "g_debug.txt" in the current folder.
void logdebug(std::string_view line);

template <class First, class... Rest>
void logdebug(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    logdebug(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
}

// Whether a number from a game, a script or a save lies in low..high. When it does not, the log
// gets "<who>: invalid <what> <value>".
bool checkrange(int value, int low, int high, std::string_view who, std::string_view what);

template <class Table>
bool checkindex(int index, const Table& table, std::string_view who, std::string_view what) {
    return checkrange(index, 0, static_cast<int>(std::size(table)) - 1, who, what);
}

}  // namespace quendral
