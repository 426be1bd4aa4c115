// Time, sleeping, and the one thread that runs by the clock.
#pragma once

namespace quendral::platform {

struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Seconds since an arbitrary moment, which differs from run to run.
double seconds();
LocalTime local_time();

// Main thread only. The window stays responsive meanwhile.
void sleep_ms(int milliseconds);
void sleep_until(double deadline);  // as `seconds` counts

// Calls `step` on a thread of its own, sleeping between calls, until it answers false.
void start_poll_thread(bool (*step)(), int period_ms);
void join_poll_thread();

}  // namespace quendral::platform
