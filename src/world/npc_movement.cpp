/*
 * Gives each visible NPC its tick. An idle one may choose a step, which only sets its direction
 * and walk offset; step_npc then checks the way ahead when a step is starting, moves the NPC, and
 * turns it if it was blocked. Pacing and turning NPCs thus keep straight on until turn_blocked_npc
 * changes the direction they set off in next. The vehicle that carries the party copies the leader
 * instead, so the heroes must have moved first.
 */
#include "world/npc_movement.h"

#include "core/util/random.h"
#include "data/records/general.h"
#include "data/state/current_map.h"
#include "data/state/shown_box.h"
#include "data/state/trail.h"
#include "world/movement.h"
#include "world/npc_use.h"
#include "world/vehicles.h"

namespace quendral {
namespace {

MoveType move_type(const NPCInst& placed) {
    return static_cast<MoveType>(npctype[placed.kind][NPCField::MoveType]);
}

int speed(const NPCInst& placed) {
    return npctype[placed.kind][NPCField::Speed];
}

Direction random_direction() {
    return all_directions[randombelow(static_cast<int>(all_directions.size()))];
}

void set_off(NPCInst& placed, Direction direction) {
    placed.direction = direction;
    npc_mover(placed).start_step(direction);
}

void wander(NPCInst& placed) {
    // Lingering beside the leader makes an NPC easier to talk to.
    const int percent = within_tile(placed.position(), leader_position()) ? 5 : 25;
    if (randombelow(100) < percent) set_off(placed, random_direction());
}

// `lower` is the way to smaller coordinates.
Direction towards_on_axis(int from, int to, int map_length, Direction lower) {
    if (from == to) return random_direction();
    // The two tests cancel when both hold. On a wrapping map 200 pixels long, from 10 to 190, the
    // target is higher but nearer over the edge, so the answer is `lower`.
    return (to < from) != shorter_across_edge(from, to, map_length) ? lower : turned(lower, 2);
}

Direction towards_leader(const NPCInst& placed) {
    const Point size = map_size(tile_size);
    return randombelow(100) >= 50 ? towards_on_axis(placed.x, trailx[0], size.x, Direction::Left)
                                  : towards_on_axis(placed.y, traily[0], size.y, Direction::Up);
}

void choose_step(NPCInst& placed) {
    // Comes before the speed test, so an NPC with speed 0 still steps on the spot.
    if (move_type(placed) == MoveType::WalkInPlace) return advance_walk_frame(placed.frame);
    if (speed(placed) < 1) return;
    switch (move_type(placed)) {
        case MoveType::Wander: return wander(placed);
        case MoveType::Pace:
        case MoveType::RightTurns:
        case MoveType::LeftTurns:
        case MoveType::RandomTurns: return set_off(placed, placed.direction);
        case MoveType::Chase: return set_off(placed, towards_leader(placed));
        case MoveType::Avoid: return set_off(placed, turned(towards_leader(placed), 2));
        default: return;
    }
}

void turn_blocked_npc(NPCInst& placed) {
    switch (move_type(placed)) {
        case MoveType::Pace: placed.direction = turned(placed.direction, 2); break;
        case MoveType::RightTurns: placed.direction = turned(placed.direction, 1); break;
        case MoveType::LeftTurns: placed.direction = turned(placed.direction, -1); break;
        case MoveType::RandomTurns: placed.direction = random_direction(); break;
        default: break;
    }
}

// For a step that is starting. Answers whether the NPC is to turn away.
bool stop_at_obstacles(NPCInst& placed) {
    constexpr int frame_of_giving_up = 3;  // so the leader has a moment to talk to it
    const Mover mover = npc_mover(placed);
    const bool solid = !suspended(Suspend::Obstruction);
    // A wall clears only the barred axis, so stop() follows to clear both.
    if ((!suspended(Suspend::NPCWalls) && blocked_by_walls(mover, false)) ||
        (solid && bumps_into_npc(placed))) {
        mover.stop();
        return true;
    }
    // The leader stops the NPC without turning it, except on a tick when its frame is the one
    // above. step_npc advances the frame before this test, so repeated tries bring it round.
    if (!solid || !obstructs(placed) || !same_tile(mover, hero_mover(0))) return false;
    mover.stop();
    return placed.frame == frame_of_giving_up;
}

// Answers whether the map's edge stopped it.
bool walk(NPCInst& placed) {
    const Mover mover = npc_mover(placed);
    // With a speed of 0 or less the offset would never run out, and the NPC would count as walking
    // for good.
    if (!walk_on(mover, speed(placed))) mover.stop();
    return keep_on_map(mover);
}

void step_npc(PlayState& play, int instance) {
    NPCInst& placed = npc[instance];
    advance_walk_frame(placed.frame);
    const bool blocked = npc_mover(placed).starts_step() && stop_at_obstacles(placed);
    if (blocked || walk(placed)) turn_blocked_npc(placed);
    // Tested even when the step was refused, so a touch NPC stopped at the leader's side is still
    // used.
    if (boxshown == box_closed && touches_leader(placed)) use_npc(play, UseCause::Touch, instance);
}

void carry_leader(NPCInst& vehicle) {
    vehicle.x = trailx[0];
    vehicle.y = traily[0];
    vehicle.direction = traildir[0];
    vehicle.frame = walkframe[0];
}

}  // namespace

void move_npcs(PlayState& play) {
    for (int instance = 0; instance < max_npcs; ++instance) {
        NPCInst& placed = npc[instance];
        if (!placed.visible()) continue;
        if (carries_party(instance)) {
            if (party_aboard()) carry_leader(placed);
        } else if (instance != talknpc && !suspended(Suspend::NPCs) && !placed.walking()) {
            choose_step(placed);
        }
        // Stands outside the choice above, so that an NPC caught between tiles by a talk or a
        // suspension still finishes its step.
        if (placed.walking()) step_npc(play, instance);
    }
}

}  // namespace quendral
