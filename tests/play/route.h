// Finding the way across the current map.
#pragma once

#include <optional>

#include "core/util/numbers.h"
#include "data/records/direction.h"

namespace quendral {

// The first step of a shortest way round walls and NPCs, on foot or on the vehicle being ridden.
// The goal itself need not be free. Nothing when no way leads there just now.
std::optional<Direction> first_step(Point from, Point goal);

}  // namespace quendral
