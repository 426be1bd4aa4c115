/*
 * Moves the party by one tick and deals with what the leader meets. Steps that walls or NPCs
 * forbid are stopped first, then the trail moves up, then the heroes walk, and last comes whatever
 * an arrival on a tile sets off. The leader's place is the first point of the trail and the
 * followers stand on later points, so they retrace his path without steps of their own. While the
 * trail is suspended, each hero walks for himself.
 */
#include "world/heroes.h"

#include <algorithm>
#include <array>

#include "data/records/general.h"
#include "data/state/current_map.h"
#include "data/state/party.h"
#include "data/state/ride.h"
#include "data/state/trail.h"
#include "script/start.h"
#include "world/camera.h"
#include "world/doors.h"
#include "world/encounters.h"
#include "world/movement.h"
#include "world/npc_use.h"
#include "world/vehicles.h"

namespace quendral {
namespace {

bool gives_way(Pushability pushability, Direction push) {
    switch (pushability) {
        case Pushability::Any: return true;
        case Pushability::Vertical: return push == Direction::Up || push == Direction::Down;
        case Pushability::Horizontal: return push == Direction::Left || push == Direction::Right;
        // The values for a single direction start at Up and must stay in the order of Direction,
        // since the push's ordinal is used to count along them.
        default: return pushability == nth(Pushability::Up, ordinal(push));
    }
}

void push_npc(NPCInst& placed, Direction direction) {
    const auto pushability = static_cast<Pushability>(npctype[placed.kind][NPCField::Pushability]);
    if (placed.walking() || !gives_way(pushability, direction)) return;
    // The step is begun before the test for other NPCs and taken back if it would bump into one.
    npc_mover(placed).start_step(direction);
    if (!gameoption(GameOption::PushIgnoresNPCs) && bumps_into_npc(placed)) {
        npc_mover(placed).stop();
    }
}

void stop_at_npcs(PlayState& play, int rank) {
    const Mover hero = hero_mover(rank);
    for (int instance = 0; instance < max_npcs; ++instance) {
        NPCInst& placed = npc[instance];
        if (!placed.visible() || !obstructs(placed) || !same_tile(npc_mover(placed), hero)) {
            continue;
        }
        hero.stop();
        push_npc(placed, traildir[heropoint(rank)]);
        // Followers stop and push as the leader does, but do not set off an NPC's touch.
        if (rank == 0 && touches_leader(placed)) use_npc(play, UseCause::Touch, instance);
    }
}

bool vehicle_passes_everything(const Mover& hero) {
    const int tile_bits = passability(tile_of(hero.position()));
    return ride.vehicle.flags.has(VehicleFlag::IgnoresWalls) ||
           vehicle_terrain_allows(ride.vehicle.overrides_walls, tile_bits, false);
}

void stop_at_obstacles(PlayState& play, int rank) {
    const Mover hero = hero_mover(rank);
    // Obstacles are tested just as a step begins, so a hero who is already between two tiles
    // finishes his step.
    if (play.nowalls || !hero.starts_step() || ride.phase.any()) return;
    // Such a vehicle skips the NPC test as well as the walls.
    if (vehicle_passes_everything(hero)) return;
    if (!suspended(Suspend::HeroWalls)) blocked_by_walls(hero, ride.riding);
    if (!suspended(Suspend::Obstruction)) stop_at_npcs(play, rank);
}

void advance_trail() {
    if (suspended(Suspend::Trail)) {
        for (int rank = 0; rank < active_slots; ++rank) {
            if (herowalking(rank)) advance_walk_frame(walkframe[rank]);
        }
    } else if (herowalking(0)) {
        // Point 0 keeps its value, so point 1 now holds where the leader stood before this tick's
        // move. This has to happen before walk_party moves him, or that place would be lost.
        const auto shift = [](auto& points) { std::shift_right(points.begin(), points.end(), 1); };
        shift(trailx);
        shift(traily);
        shift(traildir);
        for (int& frame : walkframe) advance_walk_frame(frame);
    }
}

void suffer_harm_tile(PlayState& play, int rank) {
    const int slot = slot_at_rank(rank);
    const int tile_bits = passability(tile_of(hero_mover(rank).position()));
    if (slot == none || (tile_bits & pass::harm) == 0) return;
    int& hp = herostat[slot].current[Stat::HP];
    // With 8 HP and a damage of 10 the result is 0. A negative damage heals, up to the maximum.
    hp = clampint(hp - gmap[MapField::HarmDamage], 0, herostat[slot].maximum[Stat::HP]);
    if (gmap[MapField::HarmFlash] != 0) play.harmflash = true;
    partydead = partywiped();
}

// Answers whether the leader moved.
bool walk_party(PlayState& play) {
    std::array<bool, active_slots> moved{};
    for (int rank = 0; rank < active_slots; ++rank) {
        moved[rank] = walk_on(hero_mover(rank), herospeed[rank]);
        // Followers on the trail have no step of their own to finish, so the leader's arrival
        // counts for them.
        const int pacer = suspended(Suspend::Trail) ? rank : 0;
        const bool on_the_map = rank == 0 || gameoption(GameOption::FollowersShown);
        // Moved but no longer walking means that the step ended in this tick, so standing on a
        // harm tile does not hurt again.
        if (on_the_map && moved[pacer] && !herowalking(pacer)) suffer_harm_tile(play, rank);
        keep_on_map(hero_mover(rank));
    }
    return moved[0];
}

void step_on_npcs(PlayState& play) {
    for (int instance = 0; instance < max_npcs; ++instance) {
        // Asked again for each NPC, so a ride that begins in use_npc is heeded for the rest.
        if (ride.riding && !ride.vehicle.flags.has(VehicleFlag::StepOnNPCsWork)) return;
        const NPCInst& placed = npc[instance];
        if (placed.visible() && !carries_party(instance) &&
            activation(placed) == Activation::StepOn && placed.position() == leader_position()) {
            use_npc(play, UseCause::Touch, instance);
        }
    }
}

void arrive_on_tile(PlayState& play, bool walked_there) {
    play.firststep = false;
    if (!suspended(Suspend::Obstruction)) step_on_npcs(play);
    // A first step without walking does not use the door, or a party that has just arrived on one
    // could be sent straight back.
    if (walked_there) use_door(play);
    count_encounter_step(play);
    if (const int script = gmap[MapField::EachStepScript]; script >= 1) {
        // Read after use_door, so after a passage the script gets the tile of arrival.
        const Point tile = tile_of(leader_position());
        trigger_script(script, "eachstep", {tile.x, tile.y, ordinal(traildir[0])});
    }
}

// The points of a gap close up by a quarter of it each, so the last meets the next hero.
void respace_gap(std::array<int, trail_points>& coordinates, int first) {
    const int gap = coordinates[first + trail_spacing] - coordinates[first];
    for (int point = first + 1; point < first + trail_spacing; ++point) {
        // A gap from 100 to 120 gives 105, 110, 115 and so on. The heroes' own points at both ends
        // are not touched.
        coordinates[point] = roundint(coordinates[point - 1] + gap / 4.0L);
    }
}

}  // namespace

void move_heroes(PlayState& play) {
    for (int rank = 0; rank < active_slots; ++rank) stop_at_obstacles(play, rank);
    advance_trail();
    const bool leader_moved = walk_party(play);
    // A longer walk arrives at each tile on its way: with tiles of 20 and 60 to go, at 40, 20 and
    // 0.
    const bool on_a_tile = walkx[0] % tile_size == 0 && walky[0] % tile_size == 0;
    if (on_a_tile && (leader_moved || play.firststep)) arrive_on_tile(play, leader_moved);
    update_camera();
}

void respace_trail() {
    for (int rank = 0; rank < last_rank; ++rank) {
        const int first = heropoint(rank);
        respace_gap(trailx, first);
        respace_gap(traily, first);
        // The points between two heroes face the way of the one in front.
        std::fill_n(traildir.begin() + first + 1, trail_spacing - 1, traildir[first]);
    }
}

void collapse_trail() {
    trailx.fill(trailx[0]);
    traily.fill(traily[0]);
    traildir.fill(traildir[0]);
    trailz.fill(0);
}

void set_party_height(int height) {
    for (int rank = 0; rank < active_slots; ++rank) trailz[heropoint(rank)] = height;
}

}  // namespace quendral
