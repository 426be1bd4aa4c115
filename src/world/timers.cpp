/*
 * Advances the running timers by one tick, in battles and menus as well as on the map, but acts on
 * an expiry only on the map. The sign of speed carries the state, so later ticks pass over an
 * expired timer until rearm_timers flips it back. Battle and menu ticks merely report; rearming
 * then lets the map act.
 */
#include "world/timers.h"

#include <algorithm>

#include "core/util/text.h"
#include "data/state/script_memory.h"
#include "script/start.h"
#include "world/play_state.h"

namespace quendral {
namespace {

constexpr int ends_battles = 1;  // of the flags

void count_down(ScriptTimer& timer) {
    if (isindex(timer.string, strslot) && strslot[timer.string].text.empty()) {
        show_timer_count(timer);
    }
    if (++timer.ticks >= timer.speed) {
        timer.ticks = 0;
        --timer.count;
        if (timer.count >= 0) show_timer_count(timer);
    }
    // A count of 0 still lasts a full period, and only falling below it expires the timer. With a
    // count of 2 and a speed of 18 that takes 54 ticks, and speed becomes -19.
    if (timer.count < 0) timer.speed = ~timer.speed;
}

bool tick_away_from_map(TimerPlace place) {
    tick_timers(place);
    return std::ranges::any_of(timerslot, [](const ScriptTimer& timer) {
        return timer.expired() && (timer.flags & ends_battles) != 0;
    });
}

}  // namespace

void show_timer_count(const ScriptTimer& timer) {
    if (!isindex(timer.string, strslot)) return;
    strslot[timer.string].text = formattime(timer.count, "%m:%S");
}

void tick_timers(TimerPlace place) {
    for (int number = 0; number < std::ssize(timerslot); ++number) {
        ScriptTimer& timer = timerslot[number];
        if (timer.speed <= 0) continue;
        count_down(timer);
        if (!timer.expired() || place != TimerPlace::Map) continue;
        if (timer.trigger == timer_trigger::game_over) {
            partydead = true;
            leavegame = Leave::GameOver;
            return;
        }
        if (timer.trigger >= 0 &&
            start_script(timer.trigger, true, "timer", Lookup::Direct) == ScriptStart::Started) {
            putscriptarg(0, number);
        }
    }
}

bool tick_battle_timers() {
    return tick_away_from_map(TimerPlace::Battle);
}

bool tick_menu_timers() {
    return tick_away_from_map(TimerPlace::Menu);
}

// Even a timer that has acted already is armed again.
void rearm_timers() {
    for (ScriptTimer& timer : timerslot) {
        if (!timer.expired()) continue;
        timer.speed = ~timer.speed;
        timer.count = 0;
        // With ticks already full, the next tick takes the count from 0 to -1.
        timer.ticks = timer.speed;
    }
}

}  // namespace quendral
