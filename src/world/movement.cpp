/*
 * Moves, stops and compares walkers on the map, with one set of functions for heroes and NPCs. A
 * walk is an offset still to be covered: start_step sets it, blocked_by_walls may clear it while
 * it is a whole number of tiles, walk_on spends it on the position, and keep_on_map wraps or
 * clamps the result. A Mover refers to the walker's own words, so these changes reach the trail or
 * the NPC at once. Whether the map wraps decides if an edge stops a walker or leads to the other
 * side.
 */
#include "world/movement.h"

#include <algorithm>

#include "data/state/current_map.h"
#include "data/state/ride.h"
#include "data/state/trail.h"

namespace quendral {
namespace {

bool iswholetile(int offset) {
    return offset != 0 && offset % tile_size == 0;
}

// With offset 6 and speed 4, one call lowers the position by 4 and leaves 2; the next lowers it by
// 2 and ends the walk.
bool walk_axis(int& position, int& offset, int speed) {
    const int distance = clampint(offset, -speed, speed);
    offset -= distance;
    position -= distance;
    return distance != 0;
}

// One addition or subtraction is enough only for a position less than a map's length outside.
// Wrapping leaves the offset alone so that the walk goes on beyond the edge, while a clamp ends
// it.
bool keep_axis_on_map(int& position, int& offset, int size) {
    if (mapwraps()) {
        if (position < 0) position += size;
        if (position >= size) position -= size;
        return false;
    }
    if (inrange(position, 0, size - tile_size)) return false;
    position = clampint(position, 0, size - tile_size);
    offset = 0;
    return true;
}

Point destination_tile(const Mover& mover) {
    const Point tile{(mover.x - clampint(mover.walk_x, -tile_size, tile_size)) / tile_size,
                     (mover.y - clampint(mover.walk_y, -tile_size, tile_size)) / tile_size};
    return mapwraps() ? wrap_xy(tile, map_size(1)) : tile;
}

bool near_on_axis(int a, int b, int size) {
    // Neighbours across the edge differ by size - tile_size or more, which the remainder brings
    // back to less than a tile. On a map one tile long the divisor would be 0 without the lower
    // bound.
    const int apart = mapwraps() ? (a - b) % larger(size - tile_size, 1) : a - b;
    return inrange(apart, -tile_size, tile_size);
}

int wall_bit(Direction side) {
    return pass::wall_up << ordinal(side);
}

// A wall on either side of the shared edge is enough. Off a map that does not wrap, the neighbour
// counts as all walls. For a rider, blocked_by names the terrain that bars, so true from the
// terrain test means no passage.
bool way_is_barred(Point tile, Direction direction, bool riding) {
    const Point next = step_position(tile, direction, 1);
    const int beyond = maptiles.contains(next.x, next.y) ? passability(next) : pass::all_walls;
    return (passability(tile) & wall_bit(direction)) != 0 ||
           (beyond & wall_bit(turned(direction, 2))) != 0 ||
           (riding && vehicle_terrain_allows(ride.vehicle.blocked_by, beyond, false));
}

// `positive` is the way that a positive offset leads.
bool block_axis(Point tile, int& offset, Direction positive, bool riding) {
    const Direction direction = offset > 0 ? positive : turned(positive, 2);
    if (!iswholetile(offset) || !way_is_barred(tile, direction, riding)) return false;
    offset = 0;
    return true;
}

}  // namespace

bool Mover::starts_step() const {
    return iswholetile(walk_x) || iswholetile(walk_y);
}

void Mover::start_step(Direction direction) const {
    const Point offsets = walk_offsets(direction);
    if (offsets.x != 0) walk_x = offsets.x;
    if (offsets.y != 0) walk_y = offsets.y;
}

Mover hero_mover(int rank) {
    return {trailx[heropoint(rank)], traily[heropoint(rank)], walkx[rank], walky[rank]};
}

Mover npc_mover(NPCInst& placed) {
    return {placed.x, placed.y, placed.walkx, placed.walky};
}

Point leader_position() {
    return {trailx[0], traily[0]};
}

Point tile_of(Point position) {
    return {floordiv(position.x, tile_size), floordiv(position.y, tile_size)};
}

Point corner_of(Point tile) {
    return {tile.x * tile_size, tile.y * tile_size};
}

int passability(Point tile) {
    return readtilebyte(mappass, tile.x, tile.y);
}

// A side of at least 1 keeps wrap_xy from dividing by 0 on an empty map.
Point map_size(int unit) {
    return {larger(maptiles.width, 1) * unit, larger(maptiles.height, 1) * unit};
}

Point movepoint(Point from, Direction direction, int distance) {
    switch (direction) {
        case Direction::Up: return {from.x, from.y - distance};
        case Direction::Right: return {from.x + distance, from.y};
        case Direction::Down: return {from.x, from.y + distance};
        case Direction::Left: return {from.x - distance, from.y};
    }
    return from;
}

Point wrap_xy(Point position, Point size) {
    return {floormod(position.x, size.x), floormod(position.y, size.y)};
}

Point step_position(Point from, Direction direction, int unit) {
    const Point to = movepoint(from, direction, unit);
    return mapwraps() ? wrap_xy(to, map_size(unit)) : to;
}

void crop_position(int& x, int& y, int unit) {
    const Point size = map_size(unit);
    x = mapwraps() ? floormod(x, size.x) : clampint(x, 0, size.x - unit);
    y = mapwraps() ? floormod(y, size.y) : clampint(y, 0, size.y - unit);
}

Point cropped_pixel(Point pixel) {
    crop_position(pixel.x, pixel.y, tile_size);
    return pixel;
}

// The distance is negated because walk_on subtracts offsets: a step right is stored as -tile_size
// and so raises x.
Point walk_offsets(Direction direction, int tiles) {
    return movepoint({}, direction, -tiles * tile_size);
}

bool walk_on(const Mover& mover, int speed) {
    if (speed <= 0) return false;
    // Both axes are walked before the answers are joined; a direct || would skip the second once
    // the first had moved.
    const bool across = walk_axis(mover.x, mover.walk_x, speed);
    const bool along = walk_axis(mover.y, mover.walk_y, speed);
    return across || along;
}

void advance_walk_frame(int& frame) {
    frame = floormod(frame + 1, walk_frames);
}

bool keep_on_map(const Mover& mover) {
    const Point size = map_size(tile_size);
    const bool at_side = keep_axis_on_map(mover.x, mover.walk_x, size.x);
    const bool at_end = keep_axis_on_map(mover.y, mover.walk_y, size.y);
    return at_side || at_end;
}

bool same_tile(const Mover& a, const Mover& b) {
    return destination_tile(a) == destination_tile(b);
}

// The NPC is told from the others by address, so it has to be the element of npc itself, not a
// copy.
bool bumps_into_npc(NPCInst& placed) {
    const Point tile = destination_tile(npc_mover(placed));
    return std::ranges::any_of(npc, [&](NPCInst& other) {
        return &other != &placed && other.visible() && destination_tile(npc_mover(other)) == tile;
    });
}

bool within_tile(Point a, Point b) {
    const Point size = map_size(tile_size);
    return near_on_axis(a.x, b.x, size.x) && near_on_axis(a.y, b.y, size.y);
}

// On a wrapping map 200 pixels long, 10 and 190 are 180 apart, more than 100, so the way over the
// edge is shorter. Exactly half does not count.
bool shorter_across_edge(int from, int to, int map_length) {
    return mapwraps() && magnitude(from - to) > map_length / 2;
}

bool vehicle_terrain_allows(Terrain test, int tile_bits, bool fallback) {
    const bool a = (tile_bits & pass::terrain_a) != 0;
    const bool b = (tile_bits & pass::terrain_b) != 0;
    switch (test) {
        case Terrain::A: return a;
        case Terrain::B: return b;
        case Terrain::Both: return a && b;
        case Terrain::Either: return a || b;
        case Terrain::NotA: return !a;
        case Terrain::NotB: return !b;
        case Terrain::Neither: return !a && !b;
        case Terrain::Any: return true;
        default: return fallback;
    }
}

// Each axis is cleared by itself, so a diagonal walker may go on along the open one.
bool blocked_by_walls(int tile_x, int tile_y, int& walk_x, int& walk_y, bool riding) {
    const bool along = block_axis({tile_x, tile_y}, walk_y, Direction::Up, riding);
    const bool across = block_axis({tile_x, tile_y}, walk_x, Direction::Left, riding);
    return along || across;
}

bool blocked_by_walls(const Mover& mover, bool riding) {
    const Point tile = tile_of(mover.position());
    return blocked_by_walls(tile.x, tile.y, mover.walk_x, mover.walk_y, riding);
}

}  // namespace quendral
