/*
 * Moves the camera by the mode and arguments kept in the general data. update_camera runs the step
 * for the mode, which sets the position, and then clamps it to the map. Panning and focusing use
 * up their own arguments as they go, and fall back to the Free mode when they are done or an edge
 * stops them.
 */
#include "world/camera.h"

#include <optional>
#include <string_view>
#include <utility>

#include "core/util/log.h"
#include "core/video/pages.h"
#include "data/records/general.h"
#include "data/state/camera_position.h"
#include "data/state/current_map.h"
#include "data/state/trail.h"
#include "world/movement.h"

namespace quendral {
namespace {

void look_from(Point corner) {
    camerax = corner.x;
    cameray = corner.y;
}

// The first argument as an index. A bad one is logged once, rather than on every tick.
template <class Table>
std::optional<int> target_in(const Table& table, std::string_view what) {
    static std::optional<int> reported;
    const int target = gen[Gen::CameraArg1];
    // The number that failed last is refused without another check, and so without another log
    // line.
    if (target != reported && checkindex(target, table, "update_camera", what)) return target;
    reported = target;
    return std::nullopt;
}

void follow_hero() {
    if (const auto point = target_in(trailx, "trail point")) {
        look_from(camera_centered_on({trailx[*point], traily[*point]}));
    }
}

void follow_npc() {
    if (const auto instance = target_in(npc, "NPC")) {
        look_from(camera_centered_on(npc[*instance].position()));
    }
}

void pan() {
    int& steps = gen[Gen::CameraArg2];
    if (steps > 0) {
        if (const auto way = target_in(all_directions, "direction")) {
            look_from(movepoint({camerax, cameray}, all_directions[*way], gen[Gen::CameraArg3]));
        }
        // Counted down even when the direction is bad, so that such a pan still ends. The last
        // step sets the mode to Free in the same tick.
        --steps;
    }
    if (steps <= 0) set_camera_mode(CameraMode::Free);
}

// A speed of 0 marks an axis as done.
void glide(int& position, int target, int& speed) {
    // From 0 to 25 at speed 10 the position goes 10, 20, 25. The last stretch is no longer than
    // the speed, so it lands exactly. With speed 0 an axis short of its target stays where it is.
    if (speed < magnitude(target - position)) {
        position += sign(target - position) * speed;
    } else {
        position = target;
        speed = 0;
    }
}

void focus() {
    glide(camerax, gen[Gen::CameraArg1], gen[Gen::CameraArg3]);
    glide(cameray, gen[Gen::CameraArg2], gen[Gen::CameraArg4]);
    // Clamped before the test below, since an edge may set a speed to 0 and so finish the focus in
    // this tick.
    clamp_camera();
    if (gen[Gen::CameraArg3] == 0 && gen[Gen::CameraArg4] == 0) set_camera_mode(CameraMode::Free);
}

// On a map smaller than the screen `last` is negative, and the camera rests there.
void stop_at_edge(int& position, int last, Gen glide_speed) {
    const int inside = smaller(larger(position, 0), last);
    // Nothing more happens unless the edge really moved the camera. If it did, a pan ends as a
    // whole, but a focus only on this axis, so the other can glide on.
    if (std::exchange(position, inside) == inside) return;
    if (camera_mode() == CameraMode::Pan) set_camera_mode(CameraMode::Free);
    if (camera_mode() == CameraMode::Focus) gen[glide_speed] = 0;
}

}  // namespace

CameraMode camera_mode() {
    return static_cast<CameraMode>(gen[Gen::CameraMode]);
}

void set_camera_mode(CameraMode mode) {
    gen[Gen::CameraMode] = ordinal(mode);
}

bool camera_moving() {
    return camera_mode() == CameraMode::Pan || camera_mode() == CameraMode::Focus;
}

Point camera_centered_on(Point corner) {
    return {corner.x - (page_width - tile_size) / 2, corner.y - (page_height - tile_size) / 2};
}

void update_camera() {
    switch (camera_mode()) {
        case CameraMode::FollowHero: follow_hero(); break;
        case CameraMode::FollowNPC: follow_npc(); break;
        case CameraMode::Pan: pan(); break;
        case CameraMode::Focus: focus(); break;
        default: break;
    }
    clamp_camera();
}

void clamp_camera() {
    const Point size = map_size(tile_size);
    if (edgemode() == EdgeMode::Stop) {
        stop_at_edge(camerax, size.x - page_width, Gen::CameraArg3);
        stop_at_edge(cameray, size.y - page_height, Gen::CameraArg4);
    } else if (edgemode() == EdgeMode::Wrap) {
        constexpr int lead = 160;  // on both axes
        // The lead is added before wrapping and taken off again, so the seam lies 160 pixels
        // before the map's edge: on a width of 400, x -170 becomes -10, then 390, then 230.
        const Point wrapped = wrap_xy({camerax + lead, cameray + lead}, size);
        look_from({wrapped.x - lead, wrapped.y - lead});
    }
}

// The direction in CameraArg1 is left as it stands, so it has to be set separately. The next
// update makes the one step and frees the camera.
void nudge_camera() {
    set_camera_mode(CameraMode::Pan);
    gen[Gen::CameraArg2] = 1;  // step
    gen[Gen::CameraArg3] = 5;  // pixels
}

}  // namespace quendral
