/*
 * Takes the party through a ride, from walking onto an NPC, through rising and landing, to walking
 * off again. The shared ride record holds the vehicle, the leader's former speed and the pending
 * phases. update_vehicle works through the phases in a fixed order, so a phase set by one step can
 * be handled by a later step in the same tick. It hands boxes, scripts and the menu back as a
 * request, while dismount_vehicle returns nothing and carries out the dismount action itself.
 * end_ride empties the record, so whatever is needed from it must be read before.
 */
#include "world/vehicles.h"

#include <utility>

#include "core/input/controls.h"
#include "core/util/log.h"
#include "data/records/general.h"
#include "data/state/current_map.h"
#include "data/state/party.h"
#include "data/state/ride.h"
#include "data/state/shown_box.h"
#include "data/state/tags.h"
#include "data/state/trail.h"
#include "script/start.h"
#include "world/encounters.h"
#include "world/heroes.h"
#include "world/movement.h"
#include "world/text_box.h"

namespace quendral {
namespace {

using Kind = VehicleRequest::Kind;

constexpr int boarding_speed = 10;

bool has(VehicleFlag flag) {
    return ride.vehicle.flags.has(flag);
}

VehicleRequest box_or_script(int action) {
    if (action == 0) return {};
    return {action > 0 ? Kind::TextBox : Kind::Script, magnitude(action)};
}

void snap_to(const Mover& hero, int& position, int target, int reach) {
    // A step can be longer than the distance left, so a hero nearer than one step is put right on
    // the target instead of walking past it.
    if (magnitude(position - target) >= reach) return;
    position = target;
    hero.stop();
}

// The offset runs against the movement: at 100 with a target of 60 it becomes plus one tile, or
// minus one tile if the way across the map edge is shorter. A walk in progress is left alone, and
// on the target the sign is 0, so no walk begins.
void head_for(int& offset, int position, int target, int map_length) {
    if (offset != 0) return;
    const bool turn_round = shorter_across_edge(position, target, map_length);
    offset = sign(position - target) * (turn_round ? -tile_size : tile_size);
}

// Answers whether all the heroes are there.
bool gather_party(Point target) {
    const Point size = map_size(tile_size);
    bool gathered = true;
    for (int rank = 0; rank < partyactivecount(); ++rank) {
        const Mover hero = hero_mover(rank);
        const int reach = larger(herospeed[rank], default_hero_speed);
        snap_to(hero, hero.x, target.x, reach);
        snap_to(hero, hero.y, target.y, reach);
        head_for(hero.walk_x, hero.x, target.x, size.x);
        head_for(hero.walk_y, hero.y, target.y, size.y);
        if (hero.position() != target) gathered = false;
    }
    return gathered;
}

// Games know the mount action to come again at the end of the walk ashore.
VehicleRequest finish_gathering(RidePhase phase) {
    ride.phase.clear(phase);
    herospeed[0] = storedspeed(ride.vehicle.speed);
    walkx.fill(0);
    walky.fill(0);
    // update_vehicle is past its check for Leaving by now, so the ride ends on the next tick.
    if (phase == RidePhase::WalkingAshore) ride.phase.set(RidePhase::Leaving);
    if (ride.vehicle.elevation != 0) ride.phase.set(RidePhase::Rising);
    return box_or_script(ride.vehicle.on_mount);
}

// Slowest near the top, both ways.
int climb_rate(int height) {
    // With an elevation of 20, a party rising from 0 gains 4, 4, 4, 4, 2, 1 and 1. The lower bound
    // keeps the climb from stalling just below the top.
    return clampint(roundint((ride.vehicle.elevation - height) / 2.0L), 1, 4);
}

void rise() {
    bool risen = true;
    for (int rank = 0; rank < active_slots; ++rank) {
        int& height = trailz[heropoint(rank)];
        if (height < ride.vehicle.elevation) height += climb_rate(height);
        if (height < ride.vehicle.elevation) risen = false;
    }
    if (risen) ride.phase.clear(RidePhase::Rising);
}

void sink() {
    bool landed = true;
    for (int rank = 0; rank < active_slots; ++rank) {
        int& height = trailz[heropoint(rank)];
        if (height > 0) height -= climb_rate(height);
        if (height > 0) landed = false;
    }
    if (!landed) return;
    // The last step down can overshoot: at an elevation of 20, a height of 3 drops by 4 to -1.
    set_party_height(0);
    ride.phase.clear(RidePhase::Sinking);
    ride.phase.set(RidePhase::DismountTest);
}

void try_dismount() {
    ride.phase.clear(RidePhase::DismountTest);
    Point tile = tile_of(leader_position());
    // Only with both flags is the tile ahead tested; otherwise it is the leader's own.
    if (has(VehicleFlag::StepOffAhead) && has(VehicleFlag::WalkToTileAhead)) {
        tile = step_position(tile, traildir[0], 1);
    }
    // The tile ahead can lie off the map, so the bounds are checked before its passability is
    // read.
    if (maptiles.contains(tile.x, tile.y) &&
        vehicle_terrain_allows(ride.vehicle.dismount_to, passability(tile), true)) {
        collapse_trail();
        ride.shore = corner_of(tile);
        ride.phase.set(has(VehicleFlag::StepOffAhead) ? RidePhase::WalkingAshore
                                                      : RidePhase::Leaving);
    } else if (ride.vehicle.elevation != 0) {
        // Where the terrain refuses, a vehicle with an elevation climbs again and one without
        // simply rides on.
        ride.phase.set(RidePhase::Rising);
    }
}

void end_ride(PlayState& play) {
    // With these flags the shore was the leader's own tile, so the step ahead is still to be made.
    // The flags must be read before ride is emptied below.
    if (has(VehicleFlag::StepOffAhead) && !has(VehicleFlag::WalkToTileAhead)) {
        hero_mover(0).start_step(traildir[0]);
    }
    settag(ride.vehicle.riding_tag, false);
    herospeed[0] = storedspeed(ride.walking_speed);
    ride = {};
    reset_encounter_countdown(play);
}

VehicleRequest leave(PlayState& play) {
    const VehicleRequest request = box_or_script(ride.vehicle.on_dismount);
    npc_mover(npc[ride.npc]).stop();
    end_ride(play);
    collapse_trail();
    return request;
}

void handle_buttons(VehicleRequest& request) {
    // While a phase is pending the buttons do nothing, so a landing cannot be interrupted by them.
    if (ride.phase.any() || boxshown != box_closed || suspended(Suspend::Player)) return;
    // Cancel is handled second, so when both buttons make a request, that of Cancel stands.
    for (const auto& [button, action] : {std::pair{Control::Use, ride.vehicle.use_button},
                                         std::pair{Control::Cancel, ride.vehicle.cancel_button}}) {
        if (!pressed(button) || herowalking(0)) continue;
        if (action == vehicle_button::main_menu) {
            request = {Kind::MainMenu};
        } else if (action == vehicle_button::dismount) {
            ride.phase.set(ride.vehicle.elevation == 0 ? RidePhase::DismountTest
                                                       : RidePhase::Sinking);
        } else if (action > 0) {
            request = {Kind::Script, action};
        }
    }
}

}  // namespace

void mount_vehicle(int vehicle, int instance) {
    if (!checkrange(vehicle, 0, gen[Gen::LastVehicle], "use_npc", "vehicle")) return;
    const VehicleDef def = LoadVehicleDef(vehicle);
    if (!vehicle_terrain_allows(def.mount_from, passability(tile_of(leader_position())), true)) {
        return;
    }
    // The leader's speed is saved here before boarding_speed replaces it; end_ride gives it back.
    ride = {.riding = true,
            .npc = instance,
            .phase = {RidePhase::Boarding},
            .walking_speed = herospeed[0],
            .vehicle = def};
    herospeed[0] = boarding_speed;
    settag(def.riding_tag, true);
}

VehicleRequest update_vehicle(PlayState& play) {
    VehicleRequest request;
    const NPCInst& vehicle = npc[ride.npc];
    // The heroes wait until the vehicle has finished its own step, so that they gather at a
    // resting target.
    if (ride.phase.has(RidePhase::Boarding) && !vehicle.walking() &&
        gather_party(vehicle.position())) {
        request = finish_gathering(RidePhase::Boarding);
    }
    if (ride.phase.has(RidePhase::Rising)) rise();
    if (ride.phase.has(RidePhase::Sinking)) sink();
    if (ride.phase.has(RidePhase::DismountTest)) try_dismount();
    // leave has emptied ride, so the steps below must not run on it.
    if (ride.phase.has(RidePhase::Leaving)) return leave(play);
    if (ride.phase.has(RidePhase::WalkingAshore) && gather_party(ride.shore)) {
        request = finish_gathering(RidePhase::WalkingAshore);
    }
    handle_buttons(request);
    return request;
}

// A save has the party at the end of either walk. It does not hold the shore, and the load has put
// the vehicle back where the map places it.
void resume_ride() {
    ride.shore = leader_position();
    if (!ride.phase.has(RidePhase::Boarding)) return;
    npc[ride.npc].x = trailx[0];
    npc[ride.npc].y = traily[0];
}

void dismount_vehicle(PlayState& play) {
    if (!ride.riding) return;
    const VehicleRequest request = box_or_script(ride.vehicle.on_dismount);
    if (request.kind == Kind::TextBox) prepare_text_box(play, request.number);
    if (request.kind == Kind::Script) trigger_script(request.number, "dismount");
    end_ride(play);
    trailx.fill(trailx[0]);
    traily.fill(traily[0]);
}

bool carries_party(int instance) {
    return ride.riding && instance == ride.npc;
}

// Rising, sinking and waiting for the dismount test still count as aboard.
bool party_aboard() {
    return ride.riding && !ride.phase.has(RidePhase::Boarding) &&
           !ride.phase.has(RidePhase::Leaving) && !ride.phase.has(RidePhase::WalkingAshore);
}

}  // namespace quendral
