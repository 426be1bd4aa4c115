#include "battle/hero_rules.h"

#include <cmath>

#include "data/state/party.h"

namespace quendral {

int reduced_mp_cost(int cost, int saving_percent) {
    if (saving_percent <= 0) return cost;
    return roundint(cost - std::floor(cost / (100.0L / saving_percent)));
}

// The multipliers are single precision on purpose: their errors tip some roundings.
int styled_amount(DamageStyle style, long double base, long double defense) {
    switch (style) {
        case DamageStyle::Blunt: return roundint(base * 0.8F - defense * 0.1F);
        case DamageStyle::Sharp: return roundint(base * 1.3F - defense);
        case DamageStyle::Pure: return roundint(base);
        default: return roundint(base - defense * 0.5F);
    }
}

Traits hero_element_bits(int slot) {
    Traits traits = heroflags[slot];
    for (int item : equipment[slot]) {
        if (item >= 0) traits |= loaditemdata(item).traits;
    }
    return traits;
}

}  // namespace quendral
