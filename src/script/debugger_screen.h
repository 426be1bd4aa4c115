// What the script debugger shows.
#pragma once

namespace quendral {

enum class DebuggerView { Statements, Locals, Globals };

constexpr int locals_per_page = 12;
constexpr int globals_per_page = 20;

struct DebuggerScreen {
    DebuggerView view = DebuggerView::Statements;
    int selected = 0;  // the script shown in detail
    int first_slot = 0;
    int locals_scroll = 0;
    int globals_scroll = 0;
};

// The list of running scripts and, when `detailed`, the view beneath it. Scrolls the list to keep
// the selection in sight.
void draw_debugger(DebuggerScreen& screen, bool detailed, int page);

}  // namespace quendral
