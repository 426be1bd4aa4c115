// Where the scripts stand, written out as source-like text for the debugger.
#pragma once

#include <string>

namespace quendral {

// Reads from a script's root down to the statement being evaluated. For the newest script, or for
// `none`, it starts at the root of the oldest.
std::string render_statement_chain(int selected);

std::string local_name(int index, int arguments);
std::string variable_name(int id, int arguments);

}  // namespace quendral
