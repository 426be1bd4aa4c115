// Variables by number: globals from 0 up, the running script's locals from -1 down.
#pragma once

#include "data/state/script_memory.h"
#include "script/instance.h"

namespace quendral {

[[noreturn, gnu::cold]] void fault_illegal_local(int index);
[[gnu::cold]] void report_unreadable_global(int id);
[[gnu::cold]] void report_unwritable_global(int id);

// Only a damaged file names a local that its script lacks: that throws a ScriptFault.
inline int& script_local(int index) {
    const ScriptInst& script = running_script();
    if (index < 0 || index >= script.code->locals) fault_illegal_local(index);
    return scriptheap[script.heap_base + index];
}

// A global out of range is a script error, and reads as 0.
inline int readvariable(int id) {
    if (id < 0) return script_local(local_index(id));
    if (id < global_count) return global[id];
    report_unreadable_global(id);
    return 0;
}

inline void writevariable(int id, int value) {
    if (id < 0) {
        script_local(local_index(id)) = value;
    } else if (id <= last_low_global) {
        global[id] = value;
    } else {
        report_unwritable_global(id);
    }
}

}  // namespace quendral
