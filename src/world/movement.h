// Geometry of the map that heroes and NPCs share. Positive walk offsets point up and left.
#pragma once

#include "core/util/numbers.h"
#include "data/records/direction.h"
#include "data/records/npc.h"
#include "data/records/vehicle.h"

namespace quendral {

// A hero or an NPC, seen as something that walks. It refers to their own words.
struct Mover {
    int& x;  // pixels
    int& y;
    int& walk_x;
    int& walk_y;

    Point position() const { return {x, y}; }
    bool starts_step() const;
    void start_step(Direction direction) const;  // the other axis keeps its offset
    void stop() const { walk_x = walk_y = 0; }
};
Mover hero_mover(int rank);
Mover npc_mover(NPCInst& placed);

Point leader_position();
Point tile_of(Point position);
Point corner_of(Point tile);
int passability(Point tile);

// In all of these, `unit` is 1 for tiles and tile_size for pixels.
Point map_size(int unit);
Point movepoint(Point from, Direction direction, int distance);
Point wrap_xy(Point position, Point size);
// One tile on; only a wrapping map keeps the answer on the map.
Point step_position(Point from, Direction direction, int unit);
// Wraps or clamps a position into the map.
void crop_position(int& x, int& y, int unit);
Point cropped_pixel(Point pixel);

// The walk offsets of a walk of so many tiles.
Point walk_offsets(Direction direction, int tiles = 1);
// One tick's worth of the pending walk, never past its end. Answers whether the mover moved.
bool walk_on(const Mover& mover, int speed);
void advance_walk_frame(int& frame);
// Answers whether the mover was stopped at an edge.
bool keep_on_map(const Mover& mover);

// Whether both are heading for, or standing on, one tile.
bool same_tile(const Mover& a, const Mover& b);
// Whether another visible NPC has the same tile in that sense.
bool bumps_into_npc(NPCInst& placed);
// Whether two positions are at most a tile apart on both axes.
bool within_tile(Point a, Point b);
// On one axis, where the map is `map_length` pixels long. Never so on a map that does not wrap.
bool shorter_across_edge(int from, int to, int map_length);

bool vehicle_terrain_allows(Terrain test, int tile_bits, bool fallback);
// Whether a step that is just starting is blocked. A blocked offset is cleared.
bool blocked_by_walls(int tile_x, int tile_y, int& walk_x, int& walk_y, bool riding);
bool blocked_by_walls(const Mover& mover, bool riding);

}  // namespace quendral
