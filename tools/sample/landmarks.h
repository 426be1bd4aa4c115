// The tiles that the quest leads to, in its order. Those who stand on them never move away.
#pragma once

#include "core/util/numbers.h"

namespace quendral::sample::landmark {

// The village.
constexpr Point start{12, 8};
constexpr Point tower{12, 6};
constexpr Point elder{13, 8};  // after the opening scene
constexpr Point inn_door{7, 6};
constexpr Point store_door{17, 6};
constexpr Point village_gate{25, 8};

// The inn and the store. The keepers are spoken to across their counters.
constexpr Point room_exit{7, 9};
constexpr Point counter{7, 4};
constexpr Point odo{10, 6};

// The field.
constexpr Point field_gate{0, 8};
constexpr Point ferryman{15, 7};
constexpr Point crab{14, 16};
constexpr Point mainland_mooring{18, 8};  // at the jetty's east end
constexpr Point island_mooring{28, 12};   // at the jetty's south end
constexpr Point cave_mouth{28, 6};
constexpr int island_west_edge = 23;

// The cave.
constexpr Point cave_exit{4, 17};
constexpr Point wisp{16, 9};
constexpr Point moth{19, 4};

}  // namespace quendral::sample::landmark
