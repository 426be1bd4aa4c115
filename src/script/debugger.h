// The script debugger.
#pragma once

#include <string_view>

namespace quendral {

// The low two bits of the debugger's mode word; the step commands add bits of their own.
namespace debug_mode {
constexpr int off = 0;
constexpr int list = 1;
constexpr int interactive = 2;
constexpr int mask = 3;

constexpr int stop_at_statements = 8;  // and after each script
constexpr int stop_at_for_tests = 64;
}  // namespace debug_mode

enum class StopPoint { BeforeStatement, ScriptEnded, BeforeTick, BeforeForTest };

// Opens the debugger and waits for a key, unless a step command is still under way.
void debugger_should_stop(int& mode, StopPoint point);

// As an overlay it only draws.
void script_debugger_view(int& mode, bool overlay);

// Writes the running script's position to the debug log, under a heading.
void log_script_state(std::string_view heading);

}  // namespace quendral
