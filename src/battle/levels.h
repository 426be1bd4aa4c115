// Experience and levels, in battle and out of it.
#pragma once

#include "data/host.h"

namespace quendral {

// All the experience that it takes to reach a level, as far as an int can hold it.
int experience_to_level(int level);

// Active heroes with HP above 0.
int count_living_heroes();

// Raises the level; update_hero_levels then brings stats and spells into line with it. With
// `forget`, spells above the new level are lost.
void add_hero_exp(int slot, int amount);
void update_hero_levels(int slot, bool forget);

// Sets the hero's total experience, and everything that follows from it.
void assign_hero_exp(int slot, int total, bool forget);

}  // namespace quendral
