// Finding out which game to play.
#pragma once

namespace quendral {

// From the command line or from beside the program; otherwise the player picks one in the browser,
// and leaving that ends the program. Sets `gamefile`, `savefile` and `gamefolder`, and `playdir`
// for an unpacked game. Answers whether the game was given rather than picked.
bool choose_game();

}  // namespace quendral
