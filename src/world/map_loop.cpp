/*
 * Runs the map: input, menus, gameplay, drawing and waiting, once per tick until the player leaves
 * or a defeat stands. Within the gameplay the order matters. Scripts and controls come before the
 * movement, so a step begun in this tick is also walked in it, and defeat is looked at last, after
 * harm tiles and battles could have caused it. Requests such as a wanted load or a fade-in are
 * left in shared variables and carried out at their fixed place in the tick.
 */
#include "world/map_loop.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/audio/music.h"
#include "core/input/controls.h"
#include "core/input/keyboard.h"
#include "core/input/mouse.h"
#include "core/input/timing.h"
#include "core/video/pages.h"
#include "core/video/palette.h"
#include "data/records/general.h"
#include "data/saves/save_file.h"
#include "data/state/current_map.h"
#include "data/state/new_game.h"
#include "data/state/play_time.h"
#include "data/state/ride.h"
#include "data/state/shown_box.h"
#include "data/state/trail.h"
#include "menus/menu_keys.h"
#include "menus/menu_stack.h"
#include "script/debugger.h"
#include "script/runner.h"
#include "script/start.h"
#include "world/debug_keys.h"
#include "world/encounters.h"
#include "world/game_start.h"
#include "world/heroes.h"
#include "world/map_screen.h"
#include "world/movement.h"
#include "world/npc_movement.h"
#include "world/npc_use.h"
#include "world/prepare_map.h"
#include "world/song.h"
#include "world/text_box.h"
#include "world/timers.h"
#include "world/vehicles.h"

namespace quendral {
namespace {

void read_input() {
    setwait(tickms);
    setkeys();
    readmouse(mouse);
    tickplaytime();
    pollcontrols();
}

void run_menus(PlayState& play) {
    refresh_menu_items();
    reset_changed_menu_views();
    // A menu item can ask for a text box by its number, which counts from 1.
    if (const int box = handle_menu_keys(play); box >= 1) prepare_text_box(play, box);
}

bool any_key_down() {
    constexpr auto controls = enumerators<Control, ordinal(Control::Menu)>();
    constexpr auto keys = enumerators<Key, scancode_count>();
    return std::ranges::any_of(controls, held) || std::ranges::any_of(keys, keydown);
}

void check_onkey_script() {
    const int script = gmap[MapField::OnKeyScript];
    // A key that a waiting script is about to receive does not set off this script as well.
    if (script != 0 && !script_awaits_key() && any_key_down()) trigger_script(script, "on-key");
}

void consult_debugger(PlayState& play) {
    if (play.debugmode >= debug_mode::interactive) {
        debugger_should_stop(play.debugmode, StopPoint::BeforeTick);
    }
}

bool player_is_free() {
    // The leader must have finished his step, so controls take effect from tile to tile.
    return boxshown == box_closed && needf == 0 && !suspended(Suspend::Player) && !herowalking(0);
}

void open_main_menu() {
    push_menu(main_menu_id);
    playgamesound(Gen::AcceptSound);
}

void open_main_menu_on_cancel() {
    if (pressed(Control::Cancel) && player_is_free() && !ride.riding && main_menu_allowed()) {
        open_main_menu();
    }
}

void control_leader(PlayState& play) {
    // Of several that are held, the first wins.
    constexpr std::array<std::pair<Control, Direction>, 4> arrows{{
        {Control::Up, Direction::Up},
        {Control::Down, Direction::Down},
        {Control::Left, Direction::Left},
        {Control::Right, Direction::Right},
    }};
    if (!player_is_free() || ride.phase.any() || !top_menu_allows_player()) return;
    for (const auto& [arrow, direction] : arrows) {
        if (!held(arrow)) continue;
        traildir[0] = direction;
        return hero_mover(0).start_step(direction);
    }
    // Reached only with no arrow held, since a held arrow returns from the loop above.
    if (pressed(Control::Use) && !ride.riding) use_npc(play, UseCause::Key);
}

void advance_text_box_on_use(PlayState& play) {
    if (pressed(Control::Use) && boxshown == box_complete && !suspended(Suspend::BoxAdvance)) {
        advance_text_box(play);
    }
}

void ride_vehicle(PlayState& play) {
    if (!ride.riding) return;
    const auto [kind, number] = update_vehicle(play);
    switch (kind) {
        case VehicleRequest::Kind::Script: trigger_script(number, "vehicle"); break;
        case VehicleRequest::Kind::TextBox: prepare_text_box(play, number); break;
        case VehicleRequest::Kind::MainMenu: open_main_menu(); break;
        case VehicleRequest::Kind::Nothing: break;
    }
}

void load_wanted_game(PlayState& play) {
    // Clears the wish before the slot is checked, so a slot that cannot be loaded is not tried
    // again on the next tick.
    const int slot = std::exchange(wantload, none);
    if (slot < 0 || !canloadslot(slot)) return;
    // The old game is cleared before the save is read, or it would wipe what was loaded.
    // prepare_map comes last because it needs the map that the save names.
    discard_game(play);
    initnewgame();
    fade_to_silence();
    // With 1 the picture fades in at the end of this same tick.
    needf = 1;
    // Makes the party arrive on its tile at the next move although nobody walked.
    play.firststep = true;
    start_loaded_game(play, slot);
    prepare_map(play);
}

void face_defeat() {
    if (!partydead) return;
    boxshown = box_closed;
    if (gen[Gen::DeathScript] < 1) {
        fadeout(255, 0, 0);
    } else if (trigger_script(gen[Gen::DeathScript], "death")) {
        partydead = false;
        needf = 2;
    }
}

void run_gameplay(PlayState& play) {
    // Comes before run_scripts, so that a script triggered by a key can already run in this tick.
    check_onkey_script();
    consult_debugger(play);
    run_scripts(play);
    tick_timers(TimerPlace::Map);
    open_main_menu_on_cancel();
    control_leader(play);
    advance_text_box_on_use(play);
    ride_vehicle(play);
    move_choice_cursor();
    move_heroes(play);
    move_npcs(play);
    handle_debug_keys(play);
    // Follows the debug keys directly, so a quick load asked for there happens without a tick in
    // between.
    load_wanted_game(play);
    meet_random_encounter(play);
    face_defeat();
}

void fade_in_when_due() {
    // Counts ticks: 2 becomes 1 at the end of this tick, and the fade-in comes at the end of the
    // next. At 0 nothing is due.
    if (needf <= 0 || --needf > 0) return;
    fademusic(musicvol);
    fadein();
    setkeys();
}

}  // namespace

void run_map_loop(PlayState& play) {
    while (true) {
        read_input();
        run_menus(play);
        // An open menu can hold the game still. Drawing and fading go on regardless.
        if (top_menu_allows_gameplay()) run_gameplay(play);
        draw_map_screen(play);
        // Leaves before the pages are flipped, so the picture just drawn is not shown.
        if (leavegame != Leave::No || partydead) return;
        flippages();
        fade_in_when_due();
        dowait();
    }
}

}  // namespace quendral
