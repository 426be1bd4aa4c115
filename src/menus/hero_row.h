// The active heroes as the fixed screens show them, and stepping from one to the next.
#pragma once

#include <string>

#include "data/records/stats.h"

namespace quendral {

// Left and right move `slot` to the next active hero, with their sound. Answers whether either was
// pressed.
bool browse_heroes(int& slot);

// Its walking picture, facing the player; nothing for an empty slot.
void draw_active_hero(int slot, int x, int y, int walk_frame = 0);

// As in "35/100".
std::string stat_fraction(int slot, Stat stat);

}  // namespace quendral
