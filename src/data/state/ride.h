// The vehicle being ridden.
#pragma once

#include <array>

#include "core/util/numbers.h"
#include "data/records/vehicle.h"

namespace quendral {

enum class RidePhase { Boarding, Rising, Sinking, DismountTest, Leaving, WalkingAshore };

struct VehicleState {
    bool riding = false;
    int npc = 0;  // always a valid index
    Flags<RidePhase> phase;
    int walking_speed = 0;  // the leader's, before mounting
    VehicleDef vehicle;
    Point shore;                  // the position that the party is walking ashore to
    std::array<int, 4> unused{};  // words that nothing reads, kept from a loaded ride for the save
};

inline VehicleState ride;

}  // namespace quendral
