#include "data/state/play_time.h"

#include <cmath>

#include <fmt/core.h>

#include "core/util/numbers.h"
#include "data/records/general.h"
#include "data/records/global_strings.h"
#include "platform/clock.h"

namespace quendral {
namespace {

constexpr int max_days = 32767;

// A timer this many seconds behind the last tick has started again.
constexpr double restart_gap = 3600;

double last_tick = 0;

// Takes the whole multiples of `limit` out of a field, and answers how many there were.
int carry(Gen field, int limit) {
    const int carried = larger(gen[field], 0) / limit;
    gen[field] -= carried * limit;
    return carried;
}

void advance_one_second() {
    if (++gen[Gen::Seconds] >= 60) {
        gen[Gen::Seconds] -= 60;
        ++gen[Gen::Minutes];
    }
    gen[Gen::Hours] += carry(Gen::Minutes, 60);
    const int days = carry(Gen::Hours, 24);
    if (gen[Gen::Days] < max_days) gen[Gen::Days] = smaller(gen[Gen::Days] + days, max_days);
}

std::string amounttext(int amount, const Caption& one, const Caption& several) {
    if (amount < 1) return "";
    return fmt::format("{} {} ", amount, globalstring(amount == 1 ? one : several));
}

}  // namespace

void tickplaytime() {
    const double now = platform::seconds();
    if (now < last_tick + 1 && now >= last_tick - restart_gap) return;
    last_tick = std::floor(now);
    advance_one_second();
}

std::string playtimetext(int days, int hours, int minutes) {
    return amounttext(days, caption::day, caption::days) +
           amounttext(hours, caption::hour, caption::hours) +
           amounttext(minutes, caption::minute, caption::minutes);
}

}  // namespace quendral
