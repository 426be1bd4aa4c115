// Commands that ask the map loop for work, or show something over the map.
#include <array>
#include <string>

#include "core/video/tile_map.h"
#include "data/host.h"
#include "data/state/script_memory.h"
#include "data/state/shown_box.h"
#include "data/state/trail.h"
#include "menus/screens.h"
#include "script/commands/checks.h"
#include "script/commands/themes.h"
#include "script/npc_reference.h"
#include "world/map_lumps.h"
#include "world/minimap.h"
#include "world/text_box.h"
#include "world/vehicles.h"

namespace quendral {
namespace {

// Zero and negative numbers ask for no box and also withdraw a request that is still pending.
void request_text_box(int box) {
    wantbox = box > 0 ? box : none;
}

// Only notes the door for the map loop and starts a wait; the door isn't used within this call.
void take_door(int door) {
    wantdoor = door;
    enter_wait(0);
}

// The outcome of the battle becomes the result when the wait ends.
int fight_formation(int formation) {
    // A formation that doesn't exist answers -1 at once, without a request or a wait. The 0 below
    // stands only until the battle is over.
    if (!is_record(formation, Gen::LastFormation)) return -1;
    wantbattle = formation;
    enter_wait(0);
    return 0;
}

void activate_npc(int reference) {
    const int instance = resolve_npc_ref(reference);
    if (instance == none) return;
    // Stores the instance and not the reference, so whoever takes up the request has no need to
    // resolve it.
    wantusenpc = instance;
    enter_wait(0);
}

// Preparing the new map brings the rest of the trail along.
void teleport_to_map(PlayState& play, int map, Point tile) {
    constexpr int moved_points = 4;
    // Comes before any change, so a bad map number leaves the current map and the hero's position
    // alone.
    if (!is_record(map, Gen::LastMap)) return;
    play.curmap = map;
    // Points 0..3 of the trail all get the same spot, turned from tiles into pixels: tile 3
    // becomes 3 * tile_size.
    for (int point = 0; point < moved_points; ++point) {
        trailx[point] = tile.x * tile_size;
        traily[point] = tile.y * tile_size;
    }
    wantteleport = true;
    enter_wait(0);
}

void game_over() {
    leavegame = Leave::GameOver;
    enter_wait(0);
}

void use_shop(PlayState& play, int shop) {
    if (!is_record(shop, Gen::LastShop)) return;
    shop_screen(play, shop);
    // Runs once the shop has closed. A shop that doesn't exist returns earlier and reloads
    // nothing.
    load_npc_graphics();
}

void show_backdrop(int backdrop) {
    // The record holds the number plus one, because 0 stands for the map itself, as show_map
    // writes it. With ten backdrops, 0 is stored as 1, and 12 is clamped to 9 and stored as 10.
    gen[Gen::ScriptBackdrop] = clampint(backdrop, none, gen[Gen::BackdropCount] - 1) + 1;
    load_backdrop();
}

void show_map() {
    gen[Gen::ScriptBackdrop] = 0;
    // Must follow the write, since load_backdrop takes no number of its own.
    load_backdrop();
}

void show_string(PlayState& play, int string) {
    // A string number out of range leaves the text that is already showing.
    if (is_string(string)) play.speedtext = strslot[string].text;
}

constexpr std::array request_ids{
    Command::ShowTextBox,    Command::DismissTextBox, Command::CurrentTextBox, Command::TakeDoor,
    Command::FightFormation, Command::ActivateNPC,    Command::TeleportToMap,  Command::CurrentMap,
    Command::GameOver,       Command::ForceDismount,  Command::UseShop,        Command::ItemsMenu,
    Command::OpenMiniMap,    Command::ShowBackdrop,   Command::ShowMap,        Command::ShowValue,
    Command::ShowNoValue,    Command::ShowString};

void run_request_command(PlayState& play, Command id, Arguments args) {
    using enum Command;
    switch (id) {
        case ShowTextBox: request_text_box(args[0]); break;
        case DismissTextBox: advance_text_box(play); break;
        // The box number counts only while a box is open; otherwise the script gets none.
        case CurrentTextBox: cmdresult = boxshown != box_closed ? boxnum : none; break;
        case TakeDoor: take_door(args[0]); break;
        case FightFormation: cmdresult = fight_formation(args[0]); break;
        case ActivateNPC: activate_npc(args[0]); break;
        case TeleportToMap: teleport_to_map(play, args[0], {args[1], args[2]}); break;
        case CurrentMap: cmdresult = play.curmap; break;
        case GameOver: game_over(); break;
        case ForceDismount: dismount_vehicle(play); break;
        case UseShop: use_shop(play, args[0]); break;
        // The item screen answers with the number of a text box to open, and request_text_box
        // turns an answer of 0 or less into no box.
        case ItemsMenu: request_text_box(item_screen()); break;
        case OpenMiniMap: show_minimap(); break;
        case ShowBackdrop: show_backdrop(args[0]); break;
        case ShowMap: show_map(); break;
        case ShowValue: play.speedtext = std::to_string(args[0]); break;
        case ShowNoValue: play.speedtext.clear(); break;
        case ShowString: show_string(play, args[0]); break;
        default: break;
    }
}

}  // namespace

const Theme request_commands{run_request_command, request_ids};

}  // namespace quendral
