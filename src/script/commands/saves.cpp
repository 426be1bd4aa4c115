// Commands on save slots, which scripts number from 1.
#include <array>
#include <utility>

#include "core/video/palette.h"
#include "data/saves/save_file.h"
#include "data/state/script_memory.h"
#include "menus/screens.h"
#include "script/commands/themes.h"

namespace quendral {
namespace {

// The quick-save slot is out of reach.
bool is_slot(int slot) {
    // Both ends count, so the highest slot let through is the one just below quick_save_slot. The
    // slot is zero-based here, as run_save_command has already taken 1 off the script's number.
    return inrange(slot, 0, quick_save_slot - 1);
}

bool is_global_range(int first, int last) {
    // The last id may equal the first, which makes a range of one global, but a last below the
    // first is refused.
    return first >= 0 && inrange(last, first, last_low_global);
}

// Reads one saved global by way of the live one: the load overwrites global[id], then the exchange
// hands back the loaded value and restores the old one. With 5 live and 9 saved, it returns 9 and
// leaves 5 in place.
int peek_saved_global(int slot, int id) {
    const int current = global[id];
    LoadSlotGlobals(slot, id, id);
    return std::exchange(global[id], current);
}

int import_globals(int slot, int first, int last) {
    if (!is_slot(slot)) return 0;
    // Without a first id the whole range from 0 to last_low_global is imported. Setting last here
    // too keeps this case from being taken below for a request for a single global.
    if (first == none) {
        first = 0;
        last = last_low_global;
    }
    // A first id without a last one imports nothing: it only answers the saved value. The other
    // paths answer 0.
    if (last == none && is_global_range(first, first)) return peek_saved_global(slot, first);
    if (is_global_range(first, last)) LoadSlotGlobals(slot, first, last);
    return 0;
}

void export_globals(int slot, int first, int last) {
    if (is_slot(slot) && is_global_range(first, last)) SaveSlotGlobals(slot, first, last);
}

void delete_save(int slot) {
    if (is_slot(slot)) erase_save_slot(slot);
}

void save_in_slot(const PlayState& play, int slot) {
    if (is_slot(slot)) SaveGameSlot(slot, {play.curmap, play.battlecountdown});
}

int save_menu(const PlayState& play, bool really_save) {
    return really_save ? save_screen(play) : slot_screen(SlotMode::Save);
}

// Only the load ends this wait, so a damaged slot must not start it.
void load_from_slot(int slot) {
    if (!is_slot(slot) || !saveslotused(slot) || !canloadslot(slot)) return;
    // The request is only noted here, with the zero-based slot, and the script is then put into a
    // wait.
    wantload = slot;
    enter_wait(0);
}

void exit_game() {
    leavegame = Leave::Exit;
    fadeout(0, 0, 0);
    enter_wait(0);
}

int load_menu(bool really_load) {
    const int choice = slot_screen(SlotMode::Load);
    // Without really_load the menu only answers the choice, and neither loading nor leaving
    // follows from it.
    if (!really_load) return choice;
    if (choice == slot_exit) {
        exit_game();
    } else {
        // A choice that is no slot needs no test here, because load_from_slot turns it away
        // itself.
        load_from_slot(choice);
    }
    return choice;
}

constexpr std::array save_ids{Command::SaveSlotUsed, Command::ImportGlobals, Command::ExportGlobals,
                              Command::DeleteSave,   Command::SaveInSlot,    Command::LoadFromSlot,
                              Command::LastSaveSlot, Command::SaveMenu,      Command::SaveMenuMaybe,
                              Command::LoadMenu};

void run_save_command(PlayState& play, Command id, Arguments args) {
    // Slot 1 of a script is 0 from here on, and a script's 0 becomes -1, which is_slot refuses.
    // The menu commands read args[0] as a flag instead and leave this value unused.
    const int slot = args[0] - 1;
    using enum Command;
    switch (id) {
        case SaveSlotUsed: cmdresult = is_slot(slot) && saveslotused(slot); break;
        case ImportGlobals: cmdresult = import_globals(slot, args[1], args[2]); break;
        case ExportGlobals: export_globals(slot, args[1], args[2]); break;
        case DeleteSave: delete_save(slot); break;
        case SaveInSlot: save_in_slot(play, slot); break;
        case LoadFromSlot: load_from_slot(slot); break;
        case LastSaveSlot: cmdresult = lastslot + 1; break;
        // Choices go back to the script's numbering, so a choice of 0 is answered as 1.
        // LastSaveSlot and the other menu commands add 1 for the same reason.
        case SaveMenu: cmdresult = save_menu(play, true) + 1; break;
        case SaveMenuMaybe: cmdresult = save_menu(play, args[0] != 0) + 1; break;
        case LoadMenu: cmdresult = load_menu(args[0] != 0) + 1; break;
        default: break;
    }
}

}  // namespace

const Theme save_commands{run_save_command, save_ids};

}  // namespace quendral
