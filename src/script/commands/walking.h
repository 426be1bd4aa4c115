// What the commands for heroes and for NPCs have in common.
#pragma once

#include "core/util/numbers.h"
#include "data/records/direction.h"
#include "data/records/npc.h"

namespace quendral {

// Any number turns someone, whatever its sign.
constexpr Direction script_direction(int number) {
    return static_cast<Direction>(magnitude(number % 4));
}

// Scripts know only the two pictures of a walk.
constexpr int first_frame_of(int picture) {
    return clampint(picture, 0, 1) * frames_per_picture;
}

// Answers a position on the map in pixels.
Point cropped_tile(Point tile);

// Leaves the other axis alone, so that two walks make a diagonal one. A bad direction does nothing.
void start_walk(int direction, int tiles, Direction& facing, int& walk_x, int& walk_y);

// Whether a wall blocks a step from the tile of that pixel.
bool wall_ahead(Point pixel, int direction);

}  // namespace quendral
