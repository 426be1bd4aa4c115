// What the commands for heroes and for NPCs have in common.
#pragma once

#include "core/util/numbers.h"
#include "data/records/direction.h"

namespace quendral {

// Any number turns someone, whatever its sign.
constexpr Direction script_direction(int number) {
    return static_cast<Direction>(magnitude(number % 4));
}

// Scripts know the two pictures of a walk, each of which lasts two frames.
constexpr int frames_per_picture = 2;
constexpr int first_frame_of(int picture) {
    return clampint(picture, 0, 1) * frames_per_picture;
}

// Both give a position on the map in pixels.
Point cropped_tile(Point tile);
Point cropped_pixel(Point pixel);

// Leaves the other axis alone, so that two walks make a diagonal one. A bad direction does nothing.
void start_walk(int direction, int tiles, Direction& facing, int& walk_x, int& walk_y);

// Whether a wall blocks a step from the tile of that pixel.
bool wall_ahead(Point pixel, int direction);

}  // namespace quendral
