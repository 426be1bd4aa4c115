/*
 * Samples input on a platform thread every 25 ms, with `pollquit` as both its stop signal and the
 * record that none is running.
 */
#include "core/input/polling.h"

#include <atomic>

#include "platform/clock.h"

namespace quendral {
namespace {

constexpr int poll_period_ms = 25;

std::atomic<bool> pollquit = true;

bool pollinput() {
    if (pollquit) return false;
    const std::scoped_lock lock(inputlock);
    pollkeys();
    pollmousebuttons();
    return true;
}

}  // namespace

void startpolling() {
    stoppolling();
    {
        const std::scoped_lock lock(inputlock);
        resetkeys();
        resetmousebuttons();
    }
    // Lowered before the thread starts, since pollinput gives up on a raised flag.
    pollquit = false;
    platform::start_poll_thread(pollinput, poll_period_ms);
}

void stoppolling() {
    if (!pollquit.exchange(true)) platform::join_poll_thread();
}

}  // namespace quendral
