// Surfaces. All of them repeat every tile, so that a map needs few different tiles.
#pragma once

#include "sample/art/canvas.h"

namespace quendral::sample {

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
