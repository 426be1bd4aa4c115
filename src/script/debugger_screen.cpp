/*
 * Draws the debugger onto a page: two meters along the top edge, and below them text that is laid
 * out from the bottom up. One Pen passes through the drawing functions, and its height tells each
 * how much is already taken. The view of the selected script therefore comes first, then the
 * heading, and the list of scripts fills the lines that remain. The script memory is read
 * directly, and of the screen's own state only `first_slot` changes, so that the list keeps its
 * place between draws.
 */
#include "script/debugger_screen.h"

#include <string>

#include <fmt/core.h>

#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/util/text.h"
#include "core/video/draw.h"
#include "core/video/font.h"
#include "data/state/script_memory.h"
#include "script/cache.h"
#include "script/script_names.h"
#include "script/statement_chain.h"
#include "script/waits.h"

namespace quendral {
namespace {

constexpr int line_height = 9;
// Lines go from 191 up in steps of 9 as far as 11; the next, at 2, would cover the meters.
constexpr int highest_line = 6;

// Lines are printed from the bottom of the screen up.
struct Pen {
    int page = 0;
    int y = 191;

    void print(std::string_view text, int x, Ui color) const {
        printoutlined(text, x, y, uicolors[color], page);
    }
    void line_up() { y -= line_height; }
    void print_line(std::string_view text, Ui color) {
        print(text, 0, color);
        line_up();
    }
};

void draw_meter(int y, int used, int capacity, Ui color, int page) {
    // The wide type keeps the fraction, and the product from overflowing an int. Half the capacity
    // fills half the page.
    const int width = roundint(static_cast<long double>(used) * page_width / capacity);
    fillrect(0, y, width, 2, uicolors[color], page);
}

void draw_meters(int page) {
    fillrect(0, 0, page_width, 4, uicolors[Ui::Background], page);
    draw_meter(0, cachedwords, max_script_words, Ui::Selected, page);
    draw_meter(2, heap_in_use(), heap_words, Ui::SelectedBlink, page);
}

void draw_statements(Pen& pen, int selected) {
    constexpr int columns = 40;
    constexpr int most_lines = 6;
    const std::string text =
        nowscript == none ? "Advanced debug mode: no scripts" : render_statement_chain(selected);
    // Rounded up: 95 characters take 3 lines, printed last to first because the pen moves up.
    // Whatever goes beyond 240 characters is cut off.
    const int lines = smaller((textlength(text) + columns - 1) / columns, most_lines);
    for (int line = lines - 1; line >= 0; --line) {
        pen.print_line(text.substr(line * columns, columns), Ui::Description);
    }
}

void draw_variable(const Pen& pen, int x, const std::string& name, int value) {
    const std::string label = name + "=";
    pen.print(label, x, Ui::Text);
    pen.print(std::to_string(value), x + textwidth(label), Ui::Description);
}

std::string locals_caption(const ScriptCode& code) {
    if (code.locals == 0) return "Has no variables";
    if (code.arguments == uncounted_arguments) {
        return fmt::format("{} local variables and arguments:", code.locals);
    }
    // `locals` includes the arguments, so 5 with 2 arguments reads as 3 and 2. The mark for
    // uncounted arguments is no count, and is caught before the subtraction.
    return fmt::format("{} local variables and {} arguments:", code.locals - code.arguments,
                       code.arguments);
}

void draw_locals(Pen& pen, const ScriptInst& script, int scroll) {
    constexpr int columns = 3;
    const ScriptCode& code = *script.code;
    // Zero or less when the scroll dates from a script with more variables; then only the two
    // captions appear.
    const int shown = smaller(code.locals - scroll, locals_per_page);
    // Backwards, as the pen moves up: of 5 values, 4 and 3 share the lowest line, and column 0
    // ends each line.
    for (int n = shown - 1; n >= 0; --n) {
        draw_variable(pen, n % columns * 96, local_name(scroll + n, code.arguments),
                      scriptheap[script.heap_base + scroll + n]);
        if (n % columns == 0) pen.line_up();
    }
    pen.print_line(locals_caption(code), Ui::Text);
    pen.print_line(fmt::format("Return value = {}", script.ret), Ui::Text);
}

void draw_globals(Pen& pen, int scroll) {
    constexpr int columns = 4;
    for (int n = globals_per_page - 1; n >= 0; --n) {
        // The index is not checked here; it relies on scroll_view, which keeps the scroll within
        // `global_count - globals_per_page`.
        draw_variable(pen, n % columns * 72, std::to_string(scroll + n), global[scroll + n]);
        if (n % columns == 0) pen.line_up();
    }
    pen.print_line("Global variables:", Ui::Text);
}

void draw_view(Pen& pen, const DebuggerScreen& screen) {
    if (screen.view == DebuggerView::Statements) {
        draw_statements(pen, screen.selected);
    } else if (screen.view == DebuggerView::Globals) {
        draw_globals(pen, screen.globals_scroll);
    } else if (nowscript != none) {
        const ScriptInst& script = scriptslot[screen.selected];
        reattach_script(screen.selected, false);
        draw_locals(pen, script, screen.locals_scroll);
    }
}

std::string wait_text(const ScriptInst& script) {
    const int argument = script.wait_argument;
    switch (awaited_command(script)) {
        case Command::Wait: return fmt::format("wait({})", argument);
        case Command::WaitForAll: return "waitforall";
        case Command::WaitForHero: return fmt::format("waitforhero({})", argument);
        case Command::WaitForNPC: return fmt::format("waitfornpc({})", argument);
        case Command::WaitForKey: return fmt::format("waitforkey({})", argument);
        case Command::WaitScancode: return fmt::format("waitscancode({})", argument);
        case Command::WaitForCamera: return "waitforcamera";
        case Command::WaitForTextBox: return "waitfortextbox";
        default: return fmt::format("Cmd {} caused wait", script.statement().value());
    }
}

// A caller stands at its call, all arguments handed over, until the script above it ends.
std::string call_text(int slot) {
    const ScriptInst& script = scriptslot[slot];
    const Statement statement = script.statement();
    if (slot == nowscript || script.state != ScriptState::Next || script.argn < statement.argc()) {
        return "";
    }
    // The called script runs in the next slot, so a call from slot 2 reads "Called #3".
    if (statement.kind() == StatementKind::Call) return fmt::format("Called #{}", slot + 1);
    if (statement.kind() == StatementKind::Command &&
        static_cast<Command>(statement.value()) == Command::RunScriptById) {
        return fmt::format("Called #{} by ID", slot + 1);
    }
    return "";
}

// Empty for a script that is simply running.
std::string held_up_text(int slot) {
    const ScriptInst& script = scriptslot[slot];
    // A suspended script is reported as such whatever its state, so this test comes first.
    if (script.suspended) return "Suspended";
    if (script.state == ScriptState::Wait) return wait_text(script);
    return call_text(slot);
}

void draw_script_row(const Pen& pen, int slot, Ui color) {
    const ScriptInst& script = scriptslot[slot];
    pen.print(std::to_string(slot), 0, color);
    // Each x is 8 times the place of its caption in the heading that draw_debugger prints: Depth
    // stands at 17, hence 136. The name begins at place 2, so 14 characters leave one blank before
    // the depth.
    pen.print(scriptdisplayname(script.id, Lookup::Direct).substr(0, 14), 16, color);
    pen.print(std::to_string(script.depth), 136, color);
    if (const std::string status = held_up_text(slot); !status.empty()) {
        pen.print(status, 184, color);
    } else {
        pen.print(std::to_string(ordinal(script.state)), 184, color);
        pen.print(std::to_string(ordinal(script.statement().kind())), 232, color);
        pen.print(std::to_string(script.statement().value()), 280, color);
    }
}

}  // namespace

void draw_debugger(DebuggerScreen& screen, bool detailed, int page) {
    draw_meters(page);
    Pen pen{.page = page};
    // The view takes its lines first, since the number of rows for the list is worked out from the
    // pen's height.
    if (detailed) draw_view(pen, screen);
    pen.print_line("# Name           Depth State CmdKn CmdID", Ui::Text);

    // The list alone ends with the newest script, and leaves the selection for the next stop.
    const int rows_above_first = (pen.y - highest_line) / line_height;
    const int last_in_sight = detailed ? screen.selected : nowscript;
    const int lowest_first = last_in_sight - rows_above_first;
    // With room for 17 rows above the first and slot 30 selected, the first slot is held between
    // 13 and 30: 5 becomes 13, while 20 stays. The list thus moves only when the selection would
    // leave it.
    screen.first_slot =
        detailed ? clampint(screen.first_slot, lowest_first, last_in_sight) : lowest_first;

    // With few scripts the first slot can be negative, as in 2 - 19 = -17, and the list then
    // starts at slot 0.
    for (int slot = larger(screen.first_slot, 0); slot <= nowscript && pen.y >= highest_line;
         ++slot) {
        draw_script_row(pen, slot, detailed && slot == screen.selected ? Ui::Selected : Ui::Text);
        pen.line_up();
    }
}

}  // namespace quendral
