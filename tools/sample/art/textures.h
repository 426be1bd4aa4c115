// Surfaces to paint with.
#pragma once

#include "sample/art/canvas.h"

namespace quendral::sample {

// The level of a ramp running from `first` at row `top` to `last` at row `bottom`.
Paint gradient(Ramp ramp, int top, double first, int bottom, double last);

// These repeat every tile, so that a map needs few different tiles.
Paint lawn();
Paint dirt();
Paint cave_floor();
Paint rock_face();
Paint floorboards();
Paint panelling();
Paint rug();
Paint masonry(Ramp ramp, int level);

constexpr int water_frames = 4;
Paint water(int frame, int level);

}  // namespace quendral::sample
