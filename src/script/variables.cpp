/*
 * Reports variable numbers that are out of range. A bad local throws and ends the access, while a
 * bad global is reported and the caller carries on.
 */
#include "script/variables.h"

#include <fmt/core.h>

#include "core/util/text.h"
#include "script/errors.h"

namespace quendral {

void fault_illegal_local(int index) {
    throw ScriptFault{fmt::format("Illegal local variable id {}", index)};
}

void report_unreadable_global(int id) {
    scripterr(fmt::format("Cannot read global {}. out of range", id));
}

void report_unwritable_global(int id) {
    scripterr(fmt::format("Cannot write global{}. out of range", formatint(id)));
}

}  // namespace quendral
