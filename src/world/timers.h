// The countdown timers that scripts set.
#pragma once

#include <array>

#include "core/util/numbers.h"

namespace quendral {

// A trigger of 0 or more is a script.
namespace timer_trigger {
constexpr int game_over = -2;
constexpr int nothing = -1;
}  // namespace timer_trigger

struct ScriptTimer {
    int count = 0;
    int speed = 0;  // ticks per count; 0: stopped; once expired, the complement of the speed
    int ticks = 0;
    int trigger = 0;
    int flags = 0;      // any: shown in battle; bit 0: ends the battle on expiry
    int string = none;  // the string slot that shows the count

    bool expired() const { return speed < 0; }
};

inline std::array<ScriptTimer, 16> timerslot;

// Writes the count into the timer's string, if it has one.
void show_timer_count(const ScriptTimer& timer);

// Only on the map does an expired timer act.
enum class TimerPlace { Map, Battle, Menu };
void tick_timers(TimerPlace place);

// Both tick the timers and answer whether one that ends battles has expired.
bool tick_battle_timers();
bool tick_menu_timers();

// Expired timers expire again on the next tick of the map.
void rearm_timers();

}  // namespace quendral
