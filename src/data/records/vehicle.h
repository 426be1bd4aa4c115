// A vehicle as the game defines it.
#pragma once

#include "core/io/words.h"
#include "core/util/enum_array.h"

namespace quendral {

enum class VehicleFlag {
    IgnoresWalls = 0,
    StepOnNPCsWork = 2,
    DoorsWork,
    ShowLeader,
    ShowParty,
    StepOffAhead,
    WalkToTileAhead,  // with StepOffAhead: the party walks ashore, and only then leaves
    NoShadow,
};

// A test of a tile's two terrain bits.
enum class Terrain { Default, A, B, Both, Either, NotA, NotB, Neither, Any };

// What a button does while riding; a number above 0 is a script.
namespace vehicle_button {
constexpr int nothing = -2;
constexpr int main_menu = -1;
constexpr int dismount = 0;
}  // namespace vehicle_button

struct VehicleDef {
    int speed = 0;  // see storedspeed
    Flags<VehicleFlag> flags;
    int unread = 0;         // nothing here has a use for it, but a ride keeps it for the save
    int formation_set = 0;  // set + 1; 0: the map's; below 0: no random battles
    int use_button = 0;
    int cancel_button = 0;
    int riding_tag = 0;
    int on_mount = 0;  // a text box, or minus a script
    int on_dismount = 0;
    Terrain overrides_walls = Terrain::Default;
    Terrain blocked_by = Terrain::Default;
    Terrain mount_from = Terrain::Default;
    Terrain dismount_to = Terrain::Default;
    int elevation = 0;  // pixels
};

// Every field lies within the first 22 words, which is all that a save keeps.
constexpr int vehicle_words = 40;
void decode(ConstWords words, VehicleDef& vehicle);
void encode(const VehicleDef& vehicle, Words words);

VehicleDef LoadVehicleDef(int vehicle);

}  // namespace quendral
