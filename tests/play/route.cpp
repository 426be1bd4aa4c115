/*
 * Finds the way by a breadth-first search that starts afresh from the walls and NPCs of the
 * moment, so an answer is good for one step only.
 */
#include "play/route.h"

#include <queue>
#include <set>
#include <utility>

#include "data/state/current_map.h"
#include "data/state/ride.h"
#include "world/movement.h"
#include "world/npc_use.h"
#include "world/vehicles.h"

namespace quendral {
namespace {

using Tiles = std::set<std::pair<int, int>>;

Tiles tiles_taken_by_npcs() {
    Tiles taken;
    for (int instance = 0; instance < max_npcs; ++instance) {
        const NPCInst& placed = npc[instance];
        if (!placed.visible() || !obstructs(placed) || carries_party(instance)) continue;
        const Point tile = tile_of({placed.x - placed.walkx, placed.y - placed.walky});
        taken.emplace(tile.x, tile.y);
    }
    return taken;
}

bool is_walled(Point from, Direction direction) {
    Point offsets = walk_offsets(direction);
    return blocked_by_walls(from.x, from.y, offsets.x, offsets.y, ride.riding);
}

}  // namespace

// Searches outward from the goal, so the direction that reaches `from` is the answer.
std::optional<Direction> first_step(Point from, Point goal) {
    Tiles closed = tiles_taken_by_npcs();
    closed.emplace(goal.x, goal.y);
    std::queue<Point> frontier({goal});
    for (; !frontier.empty(); frontier.pop()) {
        const Point to = frontier.front();
        for (const Direction direction :
             {Direction::Up, Direction::Right, Direction::Down, Direction::Left}) {
            const Point before = movepoint(to, direction, -1);
            if (!maptiles.contains(before.x, before.y)) continue;
            // The step onto the goal skips the wall test, so that a counter or a door in a wall
            // can be approached.
            if (to != goal && is_walled(before, direction)) continue;
            // With the leader at (3, 5) and the goal at (5, 5) on open ground, (4, 5) is reached
            // first and then (3, 5), both by Right, which is returned. Asked before the closed
            // set, so a leader on the goal itself is sent off it.
            if (before == from) return direction;
            if (closed.emplace(before.x, before.y).second) frontier.push(before);
        }
    }
    return std::nullopt;
}

}  // namespace quendral
