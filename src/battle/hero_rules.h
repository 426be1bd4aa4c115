// The battle's rules that the menus use too.
#pragma once

#include "data/records/attack.h"

namespace quendral {

int reduced_mp_cost(int cost, int saving_percent);

// An attack's amount before extras, randomness and elements.
int styled_amount(DamageStyle style, long double base, long double defense);

// The hero's own traits together with those of its equipment.
Traits hero_element_bits(int slot);

}  // namespace quendral
