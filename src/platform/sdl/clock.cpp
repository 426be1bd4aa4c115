#include "platform/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

#include <poll.h>

#include "platform/input.h"
#include "platform/sdl/backend.h"
#include "platform/sdl/x11_connection.h"

namespace quendral::platform {
namespace {

using Clock = std::chrono::steady_clock;

std::thread poll_thread;

// Answers false when nothing can have come. Waking for nothing would cost more than drawing the
// frames does, and so would SDL's own wait on X, which looks for events twice before it waits.
bool await_event(int milliseconds) {
    constexpr int nap_ms = 5;
    if (sdl_window() == nullptr) {
        SDL_Delay(std::min(milliseconds, nap_ms));
        return true;
    }
    if (const int connection = x11_connection(sdl_window()); connection != no_x11_connection) {
        pollfd socket = {.fd = connection, .events = POLLIN};
        return poll(&socket, 1, milliseconds) != 0;
    }
    // With a joystick attached, SDL's own wait would look for events every millisecond.
    if (SDL_NumJoysticks() > 0) {
        SDL_Delay(std::min(milliseconds, nap_ms));
    } else {
        SDL_WaitEventTimeout(nullptr, milliseconds);
    }
    return true;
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
    // X may have read some events already while the frame was shown, and the wait below sees
    // only what comes after.
    pump_events();
    while (true) {
        const double left = deadline - seconds();
        if (left <= 0) return;
        if (await_event(static_cast<int>(std::ceil(left * 1000)))) pump_events();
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
