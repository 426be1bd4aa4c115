#include "platform/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

#include "platform/input.h"

namespace quendral::platform {
namespace {

using Clock = std::chrono::steady_clock;

// The longest that a sleeping main thread leaves the window's events waiting.
constexpr std::chrono::milliseconds pump_period{5};

std::thread poll_thread;

}  // namespace

double seconds() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

LocalTime local_time() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

void sleep_ms(int milliseconds) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    do {
        std::this_thread::sleep_until(std::min(deadline, Clock::now() + pump_period));
        pump_events();
    } while (Clock::now() < deadline);
}

void start_poll_thread(bool (*step)(), int period_ms) {
    poll_thread = std::thread([step, period_ms] {
        while (step()) std::this_thread::sleep_for(std::chrono::milliseconds(period_ms));
    });
}

void join_poll_thread() {
    if (poll_thread.joinable()) poll_thread.join();
}

}  // namespace quendral::platform
