/*
 * Helpers for walking commands that get a direction as a plain number and check it before casting
 * it to Direction. They turn directions and tile counts into offsets through walk_offsets, either
 * to start a walk or to ask whether a wall blocks the next step.
 */
#include "script/commands/walking.h"

#include "world/movement.h"

namespace quendral {
namespace {

bool is_direction(int number) {
    return isindex(number, all_directions);
}

}  // namespace

Point cropped_tile(Point tile) {
    // Works on the copy passed by value, so the caller's tile stays as it was.
    crop_position(tile.x, tile.y, 1);
    return corner_of(tile);
}

void start_walk(int direction, int tiles, Direction& facing, int& walk_x, int& walk_y) {
    if (!is_direction(direction)) return;
    facing = static_cast<Direction>(direction);
    const Point offsets = walk_offsets(facing, tiles);
    // Only the axis of the walk is written, so an offset already set on the other axis survives.
    if (facing == Direction::Left || facing == Direction::Right) {
        walk_x = offsets.x;
    } else {
        walk_y = offsets.y;
    }
}

bool wall_ahead(Point pixel, int direction) {
    // A number that is no direction answers false, the same as a free way.
    if (!is_direction(direction)) return false;
    Point step = walk_offsets(static_cast<Direction>(direction));
    const Point tile = tile_of(pixel);
    return blocked_by_walls(tile.x, tile.y, step.x, step.y, false);
}

}  // namespace quendral
