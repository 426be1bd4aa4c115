// The battle's rules that the menus use too.
#pragma once

#include "data/records/stats.h"

namespace quendral {

int reduced_mp_cost(int cost, int saving_percent);

// The hero's own traits together with those of its equipment.
Traits hero_element_bits(int slot);

}  // namespace quendral
