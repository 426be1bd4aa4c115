// Riding vehicles.
#pragma once

#include "world/play_state.h"

namespace quendral {

// Starts boarding the NPC as that vehicle, if the terrain under the leader allows it.
void mount_vehicle(int vehicle, int instance);

// What a vehicle asks of the map loop.
struct VehicleRequest {
    enum class Kind { Nothing, Script, TextBox, MainMenu };
    Kind kind = Kind::Nothing;
    int number = 0;
};
// Once per tick while riding.
VehicleRequest update_vehicle(PlayState& play);

// After a load, which may be of a game saved while the party walked on or off its vehicle.
void resume_ride();

// Puts the party off its vehicle at once, if it is on one.
void dismount_vehicle(PlayState& play);

// Whether that NPC is the vehicle being ridden.
bool carries_party(int instance);
// Riding, and neither walking on nor walking off.
bool party_aboard();

}  // namespace quendral
