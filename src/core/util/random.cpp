/*
 * One shared generator feeds all draws, so the same seed and the same order of calls repeat the
 * same values.
 */
#include "core/util/random.h"

#include <cstdint>
#include <random>

#include "core/util/numbers.h"
#include "platform/clock.h"

namespace quendral {
namespace {

constexpr int resolution_bits = 15;

std::mt19937 generator;

}  // namespace

void seedrandom(int seed) {
    generator.seed(static_cast<std::uint32_t>(seed));
}

void seedrandomfromclock() {
    const auto microseconds = static_cast<std::int64_t>(platform::seconds() * 1e6);
    seedrandom(static_cast<int>(microseconds));
}

long double rnd() {
    // Keeps the top 15 of the generator's 32 bits.
    const auto steps = generator() >> (std::mt19937::word_size - resolution_bits);
    return static_cast<long double>(steps) / (1 << resolution_bits);
}

int randombelow(int count) {
    return floorint(rnd() * count);
}

int randomnear(int n, int percent) {
    const int reach = roundint(n / 100.0L * percent);
    // For n 200 and 10 percent, reach is 20 and the result lies in 180..219.
    return randombelow(2 * reach) + n - reach;
}

}  // namespace quendral
