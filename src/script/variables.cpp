#include "script/variables.h"

#include <fmt/core.h>

#include "core/util/text.h"
#include "data/state/script_memory.h"
#include "script/errors.h"
#include "script/instance.h"

namespace quendral {
namespace {

int* find_local(int id) {
    const int index = local_index(id);
    if (nowscript != none && index < running_script().code->locals)
        return &scriptheap[running_script().heap_base + index];
    abort_scripts(fmt::format("Illegal local variable id {}", index));
    return nullptr;
}

}  // namespace

int readvariable(int id) {
    if (id < 0) {
        const int* local = find_local(id);
        return local != nullptr ? *local : 0;
    }
    if (id < global_count) return global[id];
    scripterr(fmt::format("Cannot read global {}. out of range", id));
    return 0;
}

void writevariable(int id, int value) {
    if (id < 0) {
        if (int* local = find_local(id)) *local = value;
    } else if (id <= last_low_global) {
        global[id] = value;
    } else {
        scripterr(fmt::format("Cannot write global{}. out of range", formatint(id)));
    }
}

}  // namespace quendral
