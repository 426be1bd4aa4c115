/*
 * Decides which of the stops offered by the interpreter hold the scripts, and turns the key
 * pressed there into the next step command. debugger_should_stop lets a stop pass until
 * step_is_over agrees, then drops the step and opens the view. There hold_scripts redraws until a
 * key does more than browse, and begin_step stores the command in `stepping` and sets the mode
 * bits that the evaluator tests. `stepping` and `screen` outlive the stop, so that one step can
 * span many calls.
 */
#include "script/debugger.h"

#include <array>
#include <optional>
#include <string>

#include "core/input/keyboard.h"
#include "core/util/log.h"
#include "core/video/pages.h"
#include "core/video/palette.h"
#include "data/state/script_memory.h"
#include "script/debugger_screen.h"
#include "script/instance.h"
#include "script/script_names.h"

namespace quendral {
namespace {

enum class StepMode { None, Step, Over, Out, ToScript, UntilScriptChanges };

// The step command under way. Nothing stops in a script above the target slot, nor in a statement
// below the target depth.
struct Stepping {
    StepMode mode = StepMode::None;
    int script = 0;  // the slot on top when the command was given
    std::optional<int> target_slot;
    std::optional<int> target_depth;
};

Stepping stepping;
DebuggerScreen screen;
int last_shown_top = 0;

// Over, given in slot 3 at depth 2, refuses slot 4 and depth 3 in slot 3, but accepts depth 2
// there and any depth in slot 2. The depth counts only in the target slot itself.
bool reach_target() {
    if (!stepping.target_slot) return true;
    if (nowscript > *stepping.target_slot) return false;
    if (nowscript == *stepping.target_slot && stepping.target_depth &&
        running_script().depth > *stepping.target_depth) {
        return false;
    }
    // Once reached, the targets are dropped, so that the search is not taken up again when
    // worth_a_step refuses this stop.
    stepping.target_slot.reset();
    stepping.target_depth.reset();
    return true;
}

// Single steps pass over whatever has no values of its own to show.
bool worth_a_step(const ScriptInst& script) {
    const Statement statement = script.statement();
    // A "while" is passed over at `argn` 1, with its test evaluated, and shown at 2, when its
    // block has run.
    return script.argn >= statement.argc() && script.argn > 0 && !statement.is(FlowId::If);
}

bool step_is_over(StopPoint point) {
    if (stepping.mode == StepMode::None) return true;
    if (stepping.mode == StepMode::UntilScriptChanges) return nowscript != stepping.script;
    if (nowscript == none) {
        // With no script left the step is given up without a stop. As none is then under way, the
        // next stop offered is taken.
        stepping = {};
        return false;
    }
    if (!reach_target()) return false;
    return stepping.mode == StepMode::ToScript || point != StopPoint::BeforeStatement ||
           worth_a_step(running_script());
}

void begin_step(int& mode, Key key) {
    const int depth = nowscript != none ? scriptslot[screen.selected].depth : 0;
    switch (key) {
        case Key::N: stepping = {StepMode::UntilScriptChanges, nowscript}; break;
        case Key::W: stepping = {.mode = StepMode::ToScript, .target_slot = screen.selected}; break;
        case Key::S: stepping = {StepMode::Step}; break;
        case Key::U:
            // At depth 0 the target is -1, a depth that the evaluator saves only once the root has
            // been left.
            stepping = {.mode = StepMode::Out, .target_slot = nowscript, .target_depth = depth - 1};
            break;
        case Key::F:
            stepping = {.mode = StepMode::Over, .target_slot = nowscript, .target_depth = depth};
            break;
        default: return;
    }
    // This bit makes the evaluator offer a stop before each statement, and evaluate expressions
    // step by step instead of in one go.
    mode |= debug_mode::stop_at_statements;
    if (key == Key::S || key == Key::F) mode |= debug_mode::stop_at_for_tests;
}

// A selection on the newest script stays on the newest.
void follow_scripts() {
    screen.selected = clampint(screen.selected, 0, nowscript);
    // If the top was 5 at the last draw and is 7 now, a selection on 5 moves to 7 and one on 2
    // stays.
    if (screen.selected == last_shown_top) screen.selected = nowscript;
    last_shown_top = nowscript;
}

void move_selection(int slots) {
    // This may leave the range of slots; follow_scripts brings it back at the next draw, before
    // the slot is read.
    screen.selected += slots;
    screen.locals_scroll = 0;
}

// Answers false in the view that does not scroll.
bool scroll_view(int direction) {
    if (screen.view == DebuggerView::Locals) {
        const int locals = nowscript != none ? scriptslot[screen.selected].code->locals : 0;
        // Down stops at the last page; up only at the first, as the selection may have moved on
        // to a script with fewer variables.
        const int last = larger(locals - (locals_per_page - 1), 0);
        const int scroll = screen.locals_scroll + 4 * direction;
        screen.locals_scroll = direction > 0 ? smaller(scroll, last) : larger(scroll, 0);
    } else if (screen.view == DebuggerView::Globals) {
        screen.globals_scroll =
            clampint(screen.globals_scroll + 12 * direction, 0, global_count - globals_per_page);
    }
    return screen.view != DebuggerView::Statements;
}

// Answers whether the key only changed what is shown.
bool browse(Key key) {
    switch (key) {
        case Key::V:
            screen.view = static_cast<DebuggerView>(
                wrapstep(ordinal(screen.view), 0, ordinal(DebuggerView::Globals), 1));
            return true;
        case Key::PageUp: move_selection(1); return true;
        case Key::PageDown: move_selection(-1); return true;
        case Key::Minus:
        case Key::KeypadMinus: return scroll_view(-1);
        case Key::Equals:
        case Key::KeypadPlus: return scroll_view(1);
        default: return false;
    }
}

void draw(bool detailed, int page) {
    if (page != drawpage) copypage(drawpage, page);
    follow_scripts();
    draw_debugger(screen, detailed, page);
}

void hold_scripts(int& mode) {
    Key key = Key::None;
    do {
        draw(true, viewpage);
        setpalette(masterpal);
        presentpage(viewpage);
        key = getkey();
    } while (browse(key));

    if (key == Key::F10) {
        mode = debug_mode::off;
        clearkey(Key::F10);
    }
    begin_step(mode, key);
}

std::string state_name(const ScriptInst& script) {
    constexpr std::array names{"none", "wait", "read", "return", "next", "doarg", "done"};
    const int state = ordinal(script.state);
    return script.suspended ? fmt::format("illegal: {}", -state) : names[state];
}

}  // namespace

void debugger_should_stop(int& mode, StopPoint point) {
    if (!step_is_over(point)) return;
    // A mode of 10 becomes 2: unless the key pressed asks for another step, the evaluator offers
    // no further stops at statements.
    mode &= debug_mode::mask;
    stepping = {};
    script_debugger_view(mode, false);
}

void script_debugger_view(int& mode, bool overlay) {
    if (mode <= debug_mode::list) {
        stepping = {};
        draw(false, overlay ? drawpage : viewpage);
    } else if (overlay) {
        // The bare map stays on the other page, as the background of the next stop.
        draw(true, viewpage);
        std::swap(drawpage, viewpage);
    } else {
        hold_scripts(mode);
    }
    // Drawing the locals reattaches the selected script, so the running one has to be reattached
    // after it, before the scripts go on.
    if (nowscript != none) reattach_script(nowscript, true);
}

void log_script_state(std::string_view heading) {
    if (nowscript == none) return;
    const ScriptInst& script = running_script();
    const Statement statement = script.statement();
    // Depth 3 gives three spaces, and -1, left by an ended root, gives one '<'. A negative length
    // would turn into a huge one.
    const std::string indent(magnitude(script.depth), script.depth < 0 ? '<' : ' ');
    logdebug("{}[{}]", indent, heading);
    logdebug("{}script = {}", indent, nowscript);
    logdebug("{}id     = {} {}", indent, script.id, scriptdisplayname(script.id, Lookup::Direct));
    logdebug("{}ptr    = {}", indent, script.ptr);
    logdebug("{}state  = {}", indent, state_name(script));
    logdebug("{}kind   = {}", indent, ordinal(statement.kind()));
    logdebug("{}value  = {}", indent, statement.value());
    logdebug("{}argn   = {}", indent, script.argn);
    logdebug("{}argc   = {}", indent, statement.argc());
}

}  // namespace quendral
