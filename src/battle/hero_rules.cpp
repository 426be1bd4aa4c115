#include "battle/hero_rules.h"

#include <cmath>

#include "data/state/party.h"

namespace quendral {

int reduced_mp_cost(int cost, int saving_percent) {
    if (saving_percent <= 0) return cost;
    return roundint(cost - std::floor(cost / (100.0L / saving_percent)));
}

namespace {

// What a damage style takes of the base and of the defense. Single precision on purpose: the errors
// of 0.8, 0.1 and 1.3 tip some roundings.
struct StyleFactors {
    float base = 1.0F;
    float defense = 0.0F;
};
constexpr StyleFactors blunt{0.8F, 0.1F};
constexpr StyleFactors sharp{1.3F, 1.0F};
constexpr StyleFactors pure{1.0F, 0.0F};
constexpr StyleFactors ordinary{1.0F, 0.5F};

StyleFactors style_factors(DamageStyle style) {
    switch (style) {
        case DamageStyle::Blunt: return blunt;
        case DamageStyle::Sharp: return sharp;
        case DamageStyle::Pure: return pure;
        default: return ordinary;
    }
}

}  // namespace

int styled_amount(DamageStyle style, long double base, long double defense) {
    const StyleFactors factors = style_factors(style);
    return roundint(base * factors.base - defense * factors.defense);
}

Traits hero_element_bits(int slot) {
    Traits traits = heroflags[slot];
    for (int item : equipment[slot]) {
        if (item >= 0) traits |= loaditemdata(item).traits;
    }
    return traits;
}

}  // namespace quendral
