// Small arithmetic, with the exact rounding that games depend on.
#pragma once

#include <cstdint>
#include <iterator>

namespace quendral {

// An id, slot or record number that names nothing.
constexpr int none = -1;

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// Raised to low, then lowered to high. Unlike std::clamp these allow low > high, and then answer
// high whatever the value: where a bound comes from a game file, what it answers may lie below
// low, and must not become a size or an index unchecked.
constexpr int clampint(int value, int low, int high) {
    const int raised = value < low ? low : value;
    return raised > high ? high : raised;
}
constexpr double clampfloat(double value, double low, double high) {
    const double raised = value < low ? low : value;
    return raised > high ? high : raised;
}

constexpr int larger(int a, int b) {
    return a > b ? a : b;
}
constexpr int smaller(int a, int b) {
    return a < b ? a : b;
}
constexpr bool inrange(int value, int low, int high) {
    return low <= value && value <= high;
}
template <class Table>
constexpr bool isindex(int index, const Table& table) {
    return index >= 0 && index < std::ssize(table);
}

// The nearest value that an int can hold.
constexpr int saturate(std::int64_t value) {
    if (value > INT32_MAX) return INT32_MAX;
    return value < INT32_MIN ? INT32_MIN : static_cast<int>(value);
}

constexpr bool hasbit(int bits, int bit) {
    return (bits >> bit & 1) != 0;
}

// A 32-bit number from its two 16-bit words.
constexpr int joinwords(int low, int high) {
    return high << 16 | (low & 0xFFFF);
}

constexpr int sign(int value) {
    return larger(smaller(value, 1), -1);
}

// Defined for every int: the most negative one stays as it is.
constexpr int magnitude(int value) {
    return value < 0 ? -value : value;
}

// Division towards minus infinity, by a positive divisor, and its remainder.
constexpr int floordiv(int value, int divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}
constexpr int floormod(int value, int divisor) {
    return value - floordiv(value, divisor) * divisor;
}

// value + step, wrapped once into low..high.
int wrapstep(int value, int low, int high, int step);

// The nearest int, ties to even. Both give INT32_MIN for what does not fit, NaN included.
int roundint(long double value);
int floorint(long double value);

// Moves a byte into the high half of a word.
constexpr int times256(int number) {
    return number * 256;
}

}  // namespace quendral
