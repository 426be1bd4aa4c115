// The question whether to stop playing.
#pragma once

namespace quendral {

// Sets `leavegame` for yes.
void quit_prompt();

}  // namespace quendral
