// Geometry of the map that heroes and NPCs share. Positive walk offsets point up and left.
#pragma once

#include "core/util/numbers.h"
#include "data/records/direction.h"

namespace quendral {

// The walk offsets of a walk of so many tiles.
Point walk_offsets(Direction direction, int tiles = 1);

// Wraps or clamps a position into the map; `unit` is 1 for tiles and tile_size for pixels.
void crop_position(int& x, int& y, int unit);

// Whether a step that is just starting is blocked. A blocked offset is cleared.
bool blocked_by_walls(int tile_x, int tile_y, int& walk_x, int& walk_y, bool riding);

}  // namespace quendral
