// Where the heroes are. Followers walk in the leader's tracks, a fixed number of points behind.
#pragma once

#include <array>

#include "data/records/direction.h"
#include "data/state/party.h"

namespace quendral {

constexpr int trail_points = 16;
constexpr int trail_spacing = 5;
constexpr int default_hero_speed = 4;

constexpr int last_rank = active_slots - 1;

constexpr bool is_rank(int rank) {
    return inrange(rank, 0, last_rank);
}

// The trail point that the hero of a rank stands on.
constexpr int heropoint(int rank) {
    return rank * trail_spacing;
}

// In pixels; z is the height above the ground.
inline std::array<int, trail_points> trailx, traily, trailz;
inline std::array<Direction, trail_points> traildir;

// By rank. The walk offsets are the pixels still to go; positive offsets point up and left.
inline std::array<int, active_slots> herospeed, walkx, walky;
inline std::array<int, active_slots> walkframe;  // 0..3

inline bool herowalking(int rank) {
    return walkx[rank] != 0 || walky[rank] != 0;
}

}  // namespace quendral
