/*
 * Gives the newest script turns within one tick, then serves the requests left in the want
 * variables. A turn either tests a wait or runs the interpreter; a wait that is over leaves its
 * result in cmdresult and the state at Return, so that the next turn can go on from there.
 * Requests are served even when no script is left, in a fixed order: box, door, battle, teleport,
 * NPC.
 */
#include "script/runner.h"

#include <utility>

#include <fmt/core.h>

#include "core/input/keyboard.h"
#include "core/util/log.h"
#include "script/command_call.h"
#include "script/errors.h"
#include "script/interpreter.h"
#include "script/script_names.h"
#include "script/waits.h"
#include "world/camera.h"
#include "world/doors.h"
#include "world/encounters.h"
#include "world/npc_use.h"
#include "world/prepare_map.h"
#include "world/text_box.h"

namespace quendral {
namespace {

void log_skipped_turn() {
    if (nowscript == none) {
        logdebug("wantimmediate ended on nowscript = -1");
        return;
    }
    const ScriptInst& script = running_script();
    logdebug("wantimmediate would have skipped wait on command {} in {}, state = {}",
             script.statement().value(), scriptdisplayname(script.id, Lookup::Direct),
             ordinal(script.state));
    logdebug("needf = {}", needf);
}

bool end_wait(ScriptInst& script, const PlayState& play) {
    // No value means that the wait goes on, which also ends the turns of this tick.
    const std::optional<int> result = test_wait(script, play);
    if (!result) return false;
    cmdresult = *result;
    script.state = ScriptState::Return;
    return true;
}

// Answers whether the scripts get another turn in this tick.
bool take_turn(PlayState& play) {
    ScriptInst& script = running_script();
    if (script.suspended) {
        scripterr("illegally suspended script");
        script.suspended = false;
        return false;
    }
    if (script.state == ScriptState::None) {
        scripterr(fmt::format("script {} became stateless", nowscript));
        return false;
    }
    if (script.state == ScriptState::Wait) return end_wait(script, play);

    // The script may have been evicted while it waited. If it cannot be loaded, no script is left
    // and the interpreter returns at once.
    reattach_script(nowscript, true);
    const Resumed resumed = interpret_scripts(play);
    if (resumed == Resumed::Ready) log_skipped_turn();
    // An uncovered script that was waiting gets its wait tested in this same tick. A Ready one
    // needs no extra turn, as the interpreter has already gone on with it.
    return resumed == Resumed::Waiting;
}

void serve_requests(PlayState& play) {
    if (wantbox > 0) {
        prepare_text_box(play, wantbox);
        wantbox = none;
    }
    if (wantdoor >= 0) {
        // The request is cleared before the call, so a new one made during it survives; a battle
        // requested during fight_battle is dropped.
        use_requested_door(play, std::exchange(wantdoor, none));
        update_camera();
    }
    if (wantbattle >= 0) {
        fight_battle(play, wantbattle);
        wantbattle = none;
        reset_encounter_countdown(play);
        needf = 3;
        setkeys();
    }
    if (std::exchange(wantteleport, false)) {
        play.battledone = false;
        prepare_map(play);
        reset_encounter_countdown(play);
    }
    if (wantusenpc >= 0) use_npc(play, UseCause::Script, std::exchange(wantusenpc, none));
}

}  // namespace

void run_scripts(PlayState& play) {
    bool again = true;
    while (again && nowscript != none) again = take_turn(play);
    serve_requests(play);
}

bool script_awaits_key() {
    return nowscript != none && running_script().state == ScriptState::Wait &&
           awaited_command(running_script()) == Command::WaitForKey;
}

}  // namespace quendral
