/*
 * Runs whole games one after another: each round resets the colours and state, passes the title
 * and slot screens as the game's options allow, starts or loads a game, and stays in the map loop
 * until it ends. The game is then discarded, and the next round starts only if there is a screen
 * to go back to.
 */
#include "world/play_loop.h"

#include "battle/battle.h"
#include "core/input/joystick.h"
#include "core/input/keyboard.h"
#include "core/ui/colors.h"
#include "core/video/font.h"
#include "data/records/general.h"
#include "data/records/palettes.h"
#include "data/saves/save_file.h"
#include "data/saves/work_files.h"
#include "data/state/auto_tags.h"
#include "data/state/new_game.h"
#include "data/state/script_memory.h"
#include "data/state/shown_box.h"
#include "menus/screens.h"
#include "script/debugger.h"
#include "world/encounters.h"
#include "world/game_start.h"
#include "world/heroes.h"
#include "world/map_loop.h"
#include "world/prepare_map.h"
#include "world/title_screen.h"

namespace quendral {
namespace {

void load_colors() {
    LoadMasterPal(masterpal, gen[Gen::MasterPalette]);
    LoadUIColors(uicolors, gen[Gen::MasterPalette]);
    settextcolors(uicolors[Ui::Text], 0);
    for (StringSlot& string : strslot) string.color = uicolors[Ui::Text];
}

void set_start_values(PlayState& play) {
    initnewgame();
    partydead = false;
    leavegame = Leave::No;
    reset_encounter_countdown(play);
    lastformation = none;
    play.leftmap = none;
    play.savedsong = none;
    play.debugmode = debug_mode::off;
    copyworkfiles();
    // A request still pending from the last game would otherwise be carried out in the new one.
    wantbox = wantdoor = wantbattle = wantusenpc = wantload = none;
    wantteleport = false;
    boxshown = box_closed;
    boxcursor = 0;
}

// A save slot, or one of the slot screen's buttons.
int choose_slot() {
    const bool after_title = !gameoption(GameOption::SkipTitle);
    if (!after_title) loadjoyset();
    // Without a slot screen there is nothing to choose, so a new game starts at once, title or no
    // title.
    if (gameoption(GameOption::SkipLoadMenu)) return slot_new_game;
    if (after_title) return slot_screen(SlotMode::Load);
    play_title_song();
    return slot_screen(SlotMode::LoadAtStartUp);
}

void enter_first_map(PlayState& play) {
    prepare_map(play);
    setherotags();
    needf = 1;
    play.firststep = true;
    move_heroes(play);
    setkeys();
}

// Without a title screen, only a slot screen with something to load is worth coming back to.
bool has_screen_to_return_to() {
    if (!gameoption(GameOption::SkipTitle)) return true;
    // leavegame still tells how the last game ended here, because set_start_values resets it only
    // in the next round.
    return !gameoption(GameOption::SkipLoadMenu) && leavegame != Leave::Exit &&
           count_used_saves() > 0;
}

}  // namespace

void play_game(PlayState& play) {
    while (true) {
        load_colors();
        set_start_values(play);
        if (!gameoption(GameOption::SkipTitle) && !title_screen()) return;
        const int slot = choose_slot();
        fade_to_silence();
        if (slot == slot_exit) return;

        if (slot == slot_new_game) {
            start_new_game(play);
        } else if (canloadslot(slot)) {
            start_loaded_game(play, slot);
        } else {
            // A slot that cannot be loaded leads back to the start of the round, with the state
            // set afresh and the title shown again if there is one.
            continue;
        }
        enter_first_map(play);
        run_map_loop(play);
        discard_game(play);
        if (!has_screen_to_return_to()) return;
    }
}

}  // namespace quendral
