/*
 * Takes the party through a door, whether the leader stands on it or a script or text box names
 * it. The door's number is looked up in the links of the current map, and the first link whose
 * tags allow it gives the map and door of arrival. The leader is then placed there and the map
 * prepared behind a fade.
 */
#include "world/doors.h"

#include <algorithm>

#include "core/io/paths.h"
#include "core/util/log.h"
#include "core/video/palette.h"
#include "core/video/tile_map.h"
#include "data/records/game_file.h"
#include "data/records/general.h"
#include "data/state/ride.h"
#include "data/state/tags.h"
#include "data/state/trail.h"
#include "world/encounters.h"
#include "world/prepare_map.h"

namespace quendral {
namespace {

void go_through(PlayState& play, const DoorLink& link) {
    // Both checks come before any change, so a link that fails them leaves the party where it is.
    if (!checkrange(link.map, 0, gen[Gen::LastMap], "follow_door_link", "map")) return;
    if (!checkindex(link.destination, play.mapdoors, "follow_door_link", "door")) return;
    // Must be compared before curmap is overwritten below.
    play.keepvehicle = link.map == play.curmap;
    play.battledone = false;
    play.curmap = link.map;
    // Replaces the doors of the map being left, so the destination number now picks a door of the
    // new map.
    LoadDoors(lumpfile(".dox"), play.mapdoors, play.curmap);
    const Door& arrival = play.mapdoors[link.destination];
    trailx[0] = arrival.x * tile_size;
    traily[0] = arrival.y * tile_size;

    fadeout(0, 0, 0);
    needf = 2;
    prepare_map(play);
    reset_encounter_countdown(play);
}

void follow_door_link(PlayState& play, int door) {
    LoadDoorLinks(mapfilename(play.curmap, MapLump::DoorLinks), play.maplinks);
    // The order of the links is their priority: when two open links share a door, the earlier one
    // wins.
    const auto* open = std::ranges::find_if(play.maplinks, [door](const DoorLink& link) {
        return link.source == door && tagcondition(link.condition1, true) &&
               tagcondition(link.condition2, true);
    });
    if (open != play.maplinks.end()) go_through(play, *open);
}

}  // namespace

void use_door(PlayState& play) {
    if (ride.riding && !ride.vehicle.flags.has(VehicleFlag::DoorsWork)) return;
    for (int number = 0; number < std::ssize(play.mapdoors); ++number) {
        const Door& door = play.mapdoors[number];
        if (door.exists && door.x == trailx[0] / tile_size && door.y == traily[0] / tile_size) {
            return follow_door_link(play, number);
        }
    }
}

void use_requested_door(PlayState& play, int door) {
    if (checkindex(door, play.mapdoors, "use_door", "door") && play.mapdoors[door].exists) {
        follow_door_link(play, door);
    }
    // After a passage this does nothing, because go_through has set needf and a pending fade
    // blocks the count.
    count_encounter_step(play);
}

}  // namespace quendral
