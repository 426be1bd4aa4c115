// Commands that steer the camera.
#include "world/camera.h"

#include <array>

#include "core/video/tile_map.h"
#include "data/records/general.h"
#include "data/state/camera_position.h"
#include "data/state/trail.h"
#include "script/commands/themes.h"
#include "script/npc_reference.h"
#include "world/movement.h"

namespace quendral {
namespace {

void camera_follows_hero(int rank) {
    set_camera_mode(CameraMode::FollowHero);
    // A rank out of range is clamped, so -1 follows the same hero as rank 0, whereas a bad NPC
    // reference changes nothing.
    gen[Gen::CameraArg1] = heropoint(clampint(rank, 0, last_rank));
}

void camera_follows_npc(int reference) {
    const int instance = resolve_npc_ref(reference);
    // Leaves before the mode is set, so the camera keeps both its mode and its arguments.
    if (instance == none) return;
    set_camera_mode(CameraMode::FollowNPC);
    gen[Gen::CameraArg1] = instance;
}

void pan_camera(int direction, int tiles, int speed) {
    // At least 1, since the next line divides by it.
    const int pixels_per_step = larger(speed, 1);
    const long double steps_per_tile = static_cast<long double>(tile_size) / pixels_per_step;
    set_camera_mode(CameraMode::Pan);
    gen[Gen::CameraArg1] = clampint(direction, ordinal(Direction::Up), ordinal(Direction::Left));
    // Rounded once, over the whole distance. If tile_size were 20, two tiles at speed 6 would take
    // 20 / 6 * 2 = 6.67, so 7 steps. A negative tile count gives 0 steps.
    gen[Gen::CameraArg2] = roundint(steps_per_tile * larger(tiles, 0));
    gen[Gen::CameraArg3] = pixels_per_step;
}

void focus_camera(Point tile, int speed) {
    const Point goal = camera_centered_on(corner_of(tile));
    set_camera_mode(CameraMode::Focus);
    // The goal is the camera position that centres the tile, not the tile's own corner.
    gen[Gen::CameraArg1] = goal.x;
    gen[Gen::CameraArg2] = goal.y;
    // The sign of the speed is dropped: -5 puts 5 in both arguments.
    gen[Gen::CameraArg3] = magnitude(speed);
    gen[Gen::CameraArg4] = magnitude(speed);
}

void put_camera(Point pixel) {
    set_camera_mode(CameraMode::Free);
    camerax = pixel.x;
    cameray = pixel.y;
    // Comes after both coordinates are stored, because the script's values go in unchecked.
    clamp_camera();
}

// Keep in step with the switch below: an id listed here without a case would fall to default and
// leave cmdresult as it was.
constexpr std::array camera_ids{Command::CameraFollowsHero, Command::CameraFollowsNPC,
                                Command::PanCamera,         Command::FocusCamera,
                                Command::PutCamera,         Command::CameraPixelX,
                                Command::CameraPixelY};

void run_camera_command(PlayState&, Command id, Arguments args) {
    using enum Command;
    switch (id) {
        case CameraFollowsHero: camera_follows_hero(args[0]); break;
        case CameraFollowsNPC: camera_follows_npc(args[0]); break;
        case PanCamera: pan_camera(args[0], args[1], args[2]); break;
        case FocusCamera: focus_camera({args[0], args[1]}, args[2]); break;
        case PutCamera: put_camera({args[0], args[1]}); break;
        case CameraPixelX: cmdresult = camerax; break;
        case CameraPixelY: cmdresult = cameray; break;
        default: break;
    }
}

}  // namespace

const Theme camera_commands{run_camera_command, camera_ids};

}  // namespace quendral
