// Commands on the script timers, the play time and the system's clock.
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/clock.h"
#include "script/commands/checks.h"
#include "script/commands/themes.h"
#include "world/timers.h"

namespace quendral {
namespace {

bool is_timer(int timer) {
    return isindex(timer, timerslot);
}

// An argument of -1 leaves its field alone, but for the speed of a stopped timer. A number that
// names no timer changes nothing.
void set_timer(int number, int count, int speed, int trigger, int string, int flags) {
    constexpr int unchanged = -1;
    constexpr int ticks_per_second = 18;
    if (!is_timer(number)) return;
    ScriptTimer& timer = timerslot[number];

    if (count >= 0) {
        timer.count = count;
        // A new count starts without the ticks gathered under the old one.
        timer.ticks = 0;
    }
    if (speed >= 0) timer.speed = speed;
    // A speed of 0 means stopped, so setting a stopped timer with speed -1 starts it at 18. An
    // explicit 0 stays 0.
    if (speed == unchanged && timer.speed == 0) timer.speed = ticks_per_second;
    if (trigger != unchanged) timer.trigger = trigger;
    if (is_string(string)) {
        timer.string = string;
        // Comes after the count is stored, so that the text shows the new one.
        show_timer_count(timer);
    }
    if (flags != unchanged) timer.flags = flags;

    // Negative arguments are never stored, so a speed below -1 was there before this call. The
    // complement turns it positive again: -19 becomes 18. A speed given above has already replaced
    // it.
    const bool expired = timer.speed < -1;
    if (expired) timer.speed = ~timer.speed;
}

void stop_timer(int timer) {
    // The count stays, but the old speed is lost: a later start with speed -1 runs at 18.
    if (is_timer(timer)) timerslot[timer].speed = 0;
}

// Wraps round in 32 bits.
int milliseconds() {
    // The value turns negative after 2147483647, about 24.9 days: 2147483648 becomes -2147483648.
    return static_cast<std::int32_t>(std::llrint(platform::seconds() * 1000.0L));
}

constexpr std::array clock_ids{Command::SetTimer,    Command::StopTimer,    Command::ReadTimer,
                               Command::DaysOfPlay,  Command::HoursOfPlay,  Command::MinutesOfPlay,
                               Command::SystemHour,  Command::SystemMinute, Command::SystemSecond,
                               Command::SystemDay,   Command::SystemMonth,  Command::SystemYear,
                               Command::Milliseconds};

void run_clock_command(PlayState&, Command id, Arguments args) {
    using enum Command;
    switch (id) {
        case SetTimer: set_timer(args[0], args[1], args[2], args[3], args[4], args[5]); break;
        case StopTimer: stop_timer(args[0]); break;
        // A number that names no timer reads as 0, just like a timer whose count is 0.
        case ReadTimer: cmdresult = is_timer(args[0]) ? timerslot[args[0]].count : 0; break;
        case DaysOfPlay: cmdresult = gen[Gen::Days]; break;
        case HoursOfPlay: cmdresult = gen[Gen::Hours]; break;
        case MinutesOfPlay: cmdresult = gen[Gen::Minutes]; break;
        // Each of these commands reads the clock anew, so an hour and a minute read by two
        // commands can come from either side of a full hour.
        case SystemHour: cmdresult = platform::local_time().hour; break;
        case SystemMinute: cmdresult = platform::local_time().minute; break;
        case SystemSecond: cmdresult = platform::local_time().second; break;
        case SystemDay: cmdresult = platform::local_time().day; break;
        case SystemMonth: cmdresult = platform::local_time().month; break;
        case SystemYear: cmdresult = platform::local_time().year; break;
        case Milliseconds: cmdresult = milliseconds(); break;
        default: break;
    }
}

}  // namespace

const Theme clock_commands{run_clock_command, clock_ids};

}  // namespace quendral
