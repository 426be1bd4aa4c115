// How the program ends from deep inside a screen: the stack unwinds to run_program.
#pragma once

namespace quendral {

// Thrown after the shutdown, so destructors must cope with graphics and audio being closed.
struct ProgramExit {
    int status = 0;
};

}  // namespace quendral
