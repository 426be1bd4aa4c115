#include "battle/hero_rules.h"

#include <cmath>

#include "data/state/party.h"

namespace quendral {

int reduced_mp_cost(int cost, int saving_percent) {
    if (saving_percent <= 0) return cost;
    return roundint(cost - std::floor(cost / (100.0L / saving_percent)));
}

Traits hero_element_bits(int slot) {
    Traits traits = heroflags[slot];
    for (int item : equipment[slot]) {
        if (item >= 0) traits |= loaditemdata(item).traits;
    }
    return traits;
}

}  // namespace quendral
