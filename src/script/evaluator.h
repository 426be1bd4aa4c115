// The interpreter's inner loop: flow, math and the evaluation of arguments, within one script.
#pragma once

namespace quendral {

// Both work on the running script and throw a ScriptFault where its code is damaged.
void begin_script_instance();

// Goes on until the script is done or, in state Next, stands at a statement that is neither flow
// nor math, with all its arguments on the stack. The debugger may end the scripts meanwhile.
void evaluate_statements(int& debugmode);

// Moves the values of the running script's statement from the stack to `scriptargs`.
void pop_script_arguments();

}  // namespace quendral
