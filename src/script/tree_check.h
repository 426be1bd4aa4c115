// A script's tree is checked once, when it is loaded, so that running it needs no checks.
#pragma once

#include "script/script_file.h"

namespace quendral {

// Sets `well_formed` when every statement that can be reached from the root lies in the code
// with all its arguments, names only variables that exist, and shares no word with any other
// statement that can be entered. Running such a tree cannot fault on any of that, nor outgrow its
// stack. Nothing is reported here: a tree that fails runs with every check, and faults where it
// is reached. In a well-formed tree it marks the `expressions` too.
void check_tree(ScriptCode& code);

}  // namespace quendral
