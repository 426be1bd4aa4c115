/*
 * Turns key presses into testing actions on the running map. handle_debug_keys gives up at once
 * when the game option forbids these keys, and otherwise tests one key after another, so several
 * can act in the same tick. Some actions just flip flags in PlayState that the map screen reads
 * when it draws, while others change shared state directly: the leader's position, the camera, the
 * tick length or the wanted save slot.
 */
#include "world/debug_keys.h"

#include "core/input/keyboard.h"
#include "core/input/timing.h"
#include "core/util/text.h"
#include "data/records/general.h"
#include "data/saves/save_file.h"
#include "data/state/current_map.h"
#include "data/state/shown_box.h"
#include "data/state/trail.h"
#include "menus/screens.h"
#include "script/debugger.h"
#include "world/camera.h"
#include "world/minimap.h"
#include "world/movement.h"
#include "world/prepare_map.h"
#include "world/teleport_tool.h"
#include "world/walkers.h"

namespace quendral {
namespace {

constexpr int shortest_tick = 10;  // milliseconds
constexpr int longest_tick = 160;

// F1, F5 and F11 each have two uses, told apart by Ctrl, so the plain use must be ruled out while
// Ctrl is down.
bool pressed_alone(Key key) {
    return keypressed(key) && !keydown(Key::Ctrl);
}

bool pressed_with_ctrl(Key key) {
    return keypressed(key) && keydown(Key::Ctrl);
}

void toggle_tag_viewer(PlayState& play) {
    play.showtags = !play.showtags;
    // Runs whether the viewer was turned on or off. cycle_script_debugger clears showtags in turn,
    // so these two keys never leave both displays on.
    play.debugmode = debug_mode::off;
}

void cycle_script_debugger(PlayState& play) {
    const int mode = play.debugmode & debug_mode::mask;  // a step command may be under way
    play.debugmode = wrapstep(mode, debug_mode::off, debug_mode::interactive, 1);
    play.showtags = false;
}

void follow_next_hero() {
    int& point = gen[Gen::CameraArg1];
    // Goes from the leader's point 0 to the next hero's, trail_spacing further on, and back to 0
    // after the last rank. Coming from another camera mode, it starts again at the leader.
    const bool has_next = camera_mode() == CameraMode::FollowHero && point < heropoint(last_rank);
    point = has_next ? point + trail_spacing : 0;
    set_camera_mode(CameraMode::FollowHero);
}

void snap_leader_to_tile() {
    // Dropping the remainder moves the leader up and left: with tiles of 20, an x of 47 becomes
    // 40. The step is then stopped, or the rest of it would carry him off the tile again.
    trailx[0] -= trailx[0] % tile_size;
    traily[0] -= traily[0] % tile_size;
    hero_mover(0).stop();
}

void steer_camera() {
    constexpr EnumArray<Direction, Key, 4> arrows{{Key::Up, Key::Right, Key::Down, Key::Left}};
    for (Direction direction : all_directions) {
        if (!keydown(arrows[direction])) continue;
        gen[Gen::CameraArg1] = ordinal(direction);
        nudge_camera();
    }
}

void toggle_level_up_bug(PlayState& play) {
    const bool enabled = !gameoption(GameOption::LevelUpBug);
    setgameoption(GameOption::LevelUpBug, enabled);
    play.maptitle = enabled ? "levelup bug enabled" : "levelup bug disabled";
    play.titleticks = 15;
}

// The tag viewer has its own use for these keys.
void change_tick_length(PlayState& play) {
    if (play.showtags) return;
    if (pressed_with_ctrl(Key::KeypadPlus) || pressed_with_ctrl(Key::Equals)) {
        // Plus makes the game faster, so it shortens the tick. At the limit of 10 the value stays
        // 10.
        tickms = larger(tickms - 1, shortest_tick);
        play.speedtext = formatint(tickms);
    }
    if (pressed_with_ctrl(Key::KeypadMinus) || pressed_with_ctrl(Key::Minus)) {
        tickms = smaller(tickms + 1, longest_tick);
        play.speedtext = formatint(tickms);
    }
}

}  // namespace

void handle_debug_keys(PlayState& play) {
    if (gameoption(GameOption::NoDebugKeys)) return;
    const bool no_box = boxshown == box_closed;
    if (no_box && keypressed(Key::F2)) {
        SaveGameSlot(quick_save_slot, {play.curmap, play.battlecountdown});
    }
    // This just notes the wish. load_wanted_game acts on it later in the same tick.
    if (no_box && keypressed(Key::F3)) wantload = quick_save_slot;
    if (keypressed(Key::F4)) toggle_tag_viewer(play);
    if (pressed_alone(Key::F5)) follow_next_hero();
    if (pressed_with_ctrl(Key::F5)) snap_leader_to_tile();
    if (keydown(Key::F6) && camera_mode() != CameraMode::Pan) steer_camera();
    if (keypressed(Key::F7)) toggle_level_up_bug(play);
    if (keypressed(Key::F8)) debug_array_screen(gen.values, "gen");
    if (keypressed(Key::F9)) debug_array_screen(gmap.values, "gmap");
    if (keypressed(Key::F10)) cycle_script_debugger(play);
    if (no_box && pressed_alone(Key::F1)) show_minimap();
    if (pressed_alone(Key::F11)) play.nowalls = !play.nowalls;
    // The teleport tool opens after both key tests have passed, and the map is prepared again only
    // when the tool answers true.
    if (no_box && pressed_with_ctrl(Key::F1) && debug_teleport(play.curmap)) prepare_map(play);
    change_tick_length(play);
    if (pressed_with_ctrl(Key::F11)) play.shownpcnums = !play.shownpcnums;
    if (keypressed(Key::Backquote)) npcframes = !npcframes;
}

}  // namespace quendral
