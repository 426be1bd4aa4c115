/*
 * Decides in each tick whether the command that blocks a script is done. test_wait picks a test by
 * the command and its argument; the helpers look at heroes, NPCs, keys and the camera without
 * changing them. An empty answer means wait on, and a number ends the wait as the command's value,
 * 0 where there is nothing to tell.
 */
#include "script/waits.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/input/controls.h"
#include "core/input/keyboard.h"
#include "data/records/general.h"
#include "data/state/current_map.h"
#include "data/state/shown_box.h"
#include "data/state/trail.h"
#include "script/errors.h"
#include "script/npc_reference.h"
#include "world/camera.h"

namespace quendral {
namespace {

constexpr int awaitable_controls = ordinal(Control::Cancel) + 1;

std::optional<int> over_when(bool condition) {
    return condition ? std::optional(0) : std::nullopt;
}

// NPCs that roam freely would never all be still.
bool anything_moving() {
    for (int rank = 0; rank < active_slots; ++rank) {
        if (herowalking(rank)) return true;
    }
    // Walking NPCs count only while NPCs are suspended.
    if (suspended(Suspend::NPCs) && std::ranges::any_of(npc, &NPCInst::walking)) return true;
    return camera_moving();
}

bool hero_still(int rank) {
    if (is_rank(rank)) return !herowalking(rank);
    scripterr(fmt::format("waiting for nonexistant hero {}", rank));
    // A rank that does not exist counts as still, or the script would wait forever.
    return true;
}

bool npc_still(int reference) {
    const int instance = resolve_npc_ref(reference);
    // A reference that leads to no NPC ends the wait too.
    return instance == none || !npc[instance].walking();
}

// A key beats a control, and the highest scancode wins.
std::optional<int> any_key() {
    std::optional<int> scancode;
    for (int n = 0; n < awaitable_controls; ++n) {
        // Later hits overwrite earlier ones, so the order of the two loops and their upward count
        // decide which key is answered.
        if (pressed(static_cast<Control>(n))) scancode = ordinal(controlkey[n]);
    }
    for (int n = ordinal(Key::Esc); n < scancode_count; ++n) {
        if (keypressed(static_cast<Key>(n))) scancode = n;
    }
    return scancode;
}

std::optional<int> awaited_key(int which) {
    // Any number outside the controls means any key, and then the answer is a scancode. For one
    // given control it is 0.
    if (!inrange(which, 0, awaitable_controls - 1)) return any_key();
    return over_when(pressed(static_cast<Control>(which)));
}

}  // namespace

std::optional<int> test_wait(ScriptInst& script, const PlayState& play) {
    const int argument = script.wait_argument;
    const Command command = awaited_command(script);
    switch (command) {
        // The count lives in the script itself, so a second call in one tick would shorten the
        // wait. An argument of 3 goes to 2, 1 and 0 and ends at the third test.
        case Command::Wait: return over_when(--script.wait_argument < 1);
        case Command::WaitForAll: return over_when(!anything_moving());
        case Command::WaitForHero: return over_when(hero_still(argument));
        case Command::WaitForNPC: return over_when(npc_still(argument));
        case Command::WaitForKey: return awaited_key(argument);
        case Command::WaitScancode: return over_when(keypressed(static_cast<Key>(argument)));
        case Command::WaitForCamera: return over_when(!camera_moving());
        case Command::WaitForTextBox:
            return over_when(boxshown == box_closed || suspended(Suspend::BoxAdvance));

        // Their requests were served in the tick that made them.
        case Command::TakeDoor:
        case Command::ActivateNPC:
        case Command::TeleportToMap: return 0;
        case Command::FightFormation: return play.battleresult;

        // The game is about to end, or to be replaced by a saved one.
        case Command::GameOver:
        case Command::LoadMenu: return std::nullopt;

        // An unknown command is reported and let go, so that the script does not hang on it.
        default: scripterr(fmt::format("illegal wait substate {}", ordinal(command))); return 0;
    }
}

}  // namespace quendral
