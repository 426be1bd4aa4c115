/*
 * Drives the newest script as a state machine: Read sets an instance up, the evaluator works
 * through flow and math, and a command or call that it stops at is completed here. A command
 * finishes at once with its result in cmdresult, enters a wait, or leaves a called script on top
 * whose end supplies the result. Ending an instance uncovers the one beneath, which either called
 * it or was suspended by it. A ScriptFault from damaged code is caught in interpret_scripts and
 * handed to abort_scripts.
 */
#include "script/interpreter.h"

#include <fmt/core.h>

#include "core/input/keyboard.h"
#include "core/util/enum_array.h"
#include "core/util/log.h"
#include "data/records/record_text.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "script/command_call.h"
#include "script/debugger.h"
#include "script/errors.h"
#include "script/evaluator.h"
#include "script/instance.h"
#include "script/script_names.h"
#include "script/start.h"

namespace quendral {
namespace {

// Commands and calls can be slow, so a loop of them cannot wait for the evaluator's occasional
// check. The close button is only heard of by asking the window, which is too slow for every time.
void heed_close_request() {
    constexpr double seconds_between_asking = 0.1;
    static double last_asked = 0;
    const double now = platform::seconds();
    if (!platform::close_requested() && now - last_asked < seconds_between_asking) return;
    last_asked = now;
    endifclosing();
}

void run_command(PlayState& play, Statement command) {
    // The slot is noted first, as the command may start or end scripts and so move nowscript.
    const int slot = nowscript;
    pop_script_arguments();
    dispatch_command(play, command.value(), command.argc());

    // A script that the command called will hand back the result. One that merely got started
    // meanwhile, by a text box or an inn, leaves the command finished all the same.
    ScriptInst& script = scriptslot[slot];
    // Nothing is left to do here if the script has ended, or if the command put it in Wait, where
    // the runner supplies the result later.
    if (slot > nowscript || script.state != ScriptState::Next) return;
    if (slot == nowscript || script.suspended) {
        script.state = ScriptState::Return;
        // The script above may overwrite cmdresult, so a suspended one keeps its own copy, which
        // resume puts back.
        script.held_result = cmdresult;
    }
}

void call_script(Statement call) {
    const int argc = call.argc();
    const ScriptStart start = start_script(call.value(), false, "indirect", Lookup::Direct);
    if (nowscript == none) return;

    // The last argument is on top, so three of them fill locals 2, 1 and 0 in turn. They are
    // popped even when nothing started, or they would stay beneath the values of the caller's next
    // statements.
    for (int n = argc - 1; n >= 0; --n) {
        const int value = scriptstack.pop();
        if (start == ScriptStart::Started) putscriptarg(n, value);
    }
    if (start == ScriptStart::Skipped) cmdresult = 0;
    // After a successful start the caller stays in Next, and end_script_instance moves it on to
    // Return.
    if (start != ScriptStart::Started) running_script().state = ScriptState::Return;
}

void complete_statement(PlayState& play) {
    heed_close_request();
    const ScriptInst& script = running_script();
    const Statement statement = script.statement();
    switch (statement.kind()) {
        case StatementKind::Command: run_command(play, statement); break;
        case StatementKind::Call: call_script(statement); break;
        case StatementKind::Noop:
            throw ScriptFault{fmt::format("stnext encountered noop {} at {} in {}",
                                          statement.value(), script.ptr, nowscript)};
        default:
            throw ScriptFault{fmt::format("illegal kind {} {} in stnext", ordinal(statement.kind()),
                                          statement.value())};
    }
}

// A waiting script keeps its state, so that the runner can test its wait. Any other had its
// command finished while it was suspended, and takes up that command's result.
Resumed resume(ScriptInst& script, int ended_id) {
    script.suspended = false;
    if (script.state == ScriptState::Wait) return Resumed::Waiting;

    cmdresult = script.held_result;
    logdebug("WANTIMMEDIATE BUG");
    logdebug("{} terminated, setting wantimmediate on {}",
             scriptdisplayname(ended_id, Lookup::Direct),
             scriptdisplayname(script.id, Lookup::Direct));
    return Resumed::Ready;
}

void end_script_instance(int& debugmode, Resumed& resumed) {
    // Lowering nowscript does not clear the slot, so the ended script's id and result can still be
    // read below.
    const ScriptInst& ended = scriptslot[nowscript--];
    if (nowscript != none) reattach_script(nowscript, true);
    // A failed reload in reattach_script ends all scripts, so nowscript is tested a second time.
    if (nowscript == none) return;

    ScriptInst& script = running_script();
    if (script.suspended) {
        resumed = resume(script, ended.id);
    } else {
        cmdresult = ended.ret;
        script.state = ScriptState::Return;
    }
    if ((debugmode & debug_mode::stop_at_statements) != 0) {
        debugger_should_stop(debugmode, StopPoint::ScriptEnded);
    }
}

void run_until_wait(PlayState& play, Resumed& resumed) {
    while (nowscript != none) {
        switch (running_script().state) {
            case ScriptState::None:
            case ScriptState::Wait: return;
            case ScriptState::Read: begin_script_instance(); break;
            case ScriptState::Done: end_script_instance(play.debugmode, resumed); break;
            default:
                evaluate_statements(play.debugmode);
                if (nowscript != none && running_script().state == ScriptState::Next) {
                    complete_statement(play);
                }
        }
    }
}

}  // namespace

Resumed interpret_scripts(PlayState& play) {
    Resumed resumed = Resumed::Nothing;
    try {
        run_until_wait(play, resumed);
    } catch (const ScriptFault& fault) {
        abort_scripts(fault.message);
    }
    return resumed;
}

// Leaving Next makes run_command skip the result and run_until_wait return. The runner's end_wait
// later sets Return.
void enter_wait(int argument) {
    if (nowscript == none) return;
    running_script().wait_argument = argument;
    running_script().state = ScriptState::Wait;
}

std::optional<std::string> script_table_string(int offset) {
    if (nowscript == none || running_script().code->string_table == 0) return std::nullopt;
    const ScriptCode& code = *running_script().code;
    const ConstWords words = ConstWords(code.words).first(code.length);

    // The length comes first, then four characters to a word.
    const std::int64_t start = std::int64_t{code.string_table} + offset;
    // The sum is 64 bits wide, so a huge offset cannot wrap around. With a code length of 100, a
    // string at word 90 has 9 words after its length, so at most 36 characters.
    if (start < 0 || start >= code.length || words[start] > 4 * (code.length - start - 1)) {
        abort_scripts(fmt::format("Illegal string offset {}", offset));
        return std::nullopt;
    }
    return readintstrat(words, static_cast<int>(start));
}

}  // namespace quendral
