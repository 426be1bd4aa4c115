#include "core/input/timing.h"

#include "core/util/log.h"
#include "core/util/numbers.h"
#include "platform/clock.h"

namespace quendral {
namespace {

constexpr double shortest_wait = 0.017;  // seconds

double waitdeadline = 0;
bool waitpending = false;

}  // namespace

// Counting from the last deadline keeps the frame rate even. Time lost to a stall is not made up,
// and no deadline lies more than a frame and a half ahead.
void setwait(int milliseconds) {
    const double now = platform::seconds();
    waitdeadline = clampfloat(waitdeadline + milliseconds / 1000.0, now + shortest_wait,
                              now + milliseconds / 667.0);
    waitpending = true;
}

void dowait() {
    platform::sleep_until(waitdeadline);
    if (!waitpending) logdebug("dowait called without setwait");
    waitpending = false;
}

}  // namespace quendral
