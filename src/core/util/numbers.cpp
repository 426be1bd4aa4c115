/*
 * Steps through closed ranges, and rounds to an int with one fixed answer for what does not fit.
 */
#include "core/util/numbers.h"

#include <cmath>
#include <cstdint>

namespace quendral {
namespace {

int fitint(long double whole) {
    return whole >= INT32_MIN && whole <= INT32_MAX ? static_cast<int>(whole) : INT32_MIN;
}

}  // namespace

int wrapstep(int value, int low, int high, int step) {
    const int moved = value + step;
    // In 0..9, 8 + 3 is 11 and becomes 1.
    if (moved > high) return low + (moved - high) - 1;
    if (moved < low) return high - (low - moved) + 1;
    return moved;
}

int roundint(long double value) {
    return fitint(std::rint(value));
}

int floorint(long double value) {
    return fitint(std::floor(value));
}

}  // namespace quendral
