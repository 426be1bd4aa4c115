// The four ways to face.
#pragma once

#include "core/util/enum_array.h"
#include "core/util/numbers.h"

namespace quendral {

enum class Direction { Up, Right, Down, Left };
constexpr auto all_directions = enumerators<Direction, 4>();

// Clockwise for positive counts.
constexpr Direction turned(Direction direction, int quarter_turns) {
    return static_cast<Direction>(floormod(ordinal(direction) + quarter_turns, 4));
}

// A direction stored in a game or a save. A number that is none is logged and faces down.
Direction storeddirection(int word);

}  // namespace quendral
