// The scripts that are running. They form a stack, and only the newest makes progress.
#pragma once

#include <array>
#include <memory>

#include "core/util/int_stack.h"
#include "core/util/numbers.h"
#include "script/script_file.h"

namespace quendral {

// What the interpreter does next with an instance. The debugger shows these numbers.
enum class ScriptState {
    None,
    Wait,    // nothing, until the runner ends the wait
    Read,    // begin at the root
    Return,  // hand the statement's value to its parent
    Next,    // complete the statement, or choose its next argument
    DoArg,   // evaluate arguments
    Done,
};

struct ScriptInst {
    int id = 0;
    int cache_index = none;  // none: evicted, to be loaded again before it goes on

    // Held here too, so that a file that changes meanwhile cannot move the code under `ptr`.
    std::shared_ptr<const ScriptCode> code;
    int heap_base = 0;
    int stack_base = 0;

    ScriptState state = ScriptState::None;
    bool suspended = false;  // beneath a script that it did not call
    int ptr = 0;             // the offset of the current statement
    int argn = 0;            // how many of its arguments are evaluated
    int depth = 0;           // how many parents it has

    int ret = 0;
    int wait_argument = 0;
    int held_result = 0;  // of the command during which it was suspended

    Statement statement() const { return code->statement(ptr); }
};

inline std::array<ScriptInst, 128> scriptslot;
inline int nowscript = none;

inline ScriptInst& running_script() {
    return scriptslot[nowscript];
}

// The locals of all instances, oldest first.
constexpr int heap_words = 2048;
inline std::array<int, heap_words> scriptheap;

inline int heap_in_use() {
    return nowscript == none ? 0 : running_script().heap_base + running_script().code->locals;
}

// For each statement under way: its parent's `ptr` and `argn`, then its arguments' values so far.
inline IntStack scriptstack;

// How many values a statement keeps on the stack while its argument `argn` is evaluated.
inline int values_kept(Statement statement, int argn) {
    return statement.is(FlowId::Switch) && argn > 0 ? 2 : argn;  // its value and a match flag
}

// Brings an instance's script back into the cache; when that fails, all scripts end. With `bump`
// it counts as a use.
void reattach_script(int slot, bool bump);

}  // namespace quendral
