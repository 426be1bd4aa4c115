#include "platform/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

#include "platform/input.h"
#include "platform/sdl/backend.h"

namespace quendral::platform {
namespace {

using Clock = std::chrono::steady_clock;

std::thread poll_thread;

// Waking for nothing would cost more than drawing the frames does.
void await_event(int milliseconds) {
    if (sdl_window() != nullptr && SDL_NumJoysticks() <= 0) {
        SDL_WaitEventTimeout(nullptr, milliseconds);
    } else {
        // With a joystick attached, SDL's own wait would look for events every millisecond.
        constexpr int nap_ms = 5;
        SDL_Delay(std::min(milliseconds, nap_ms));
    }
}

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
    sleep_until(seconds() + milliseconds / 1000.0);
}

void sleep_until(double deadline) {
    while (true) {
        const double left = deadline - seconds();
        if (left <= 0) return;
        await_event(static_cast<int>(std::ceil(left * 1000)));
        pump_events();
    }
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
