// The beginning and end of a game: a new one or a saved one.
#pragma once

#include "world/play_state.h"

namespace quendral {

// Both leave the map still to be prepared. The slot must be one that can be loaded.
void start_new_game(PlayState& play);
void start_loaded_game(PlayState& play, int slot);

// Forgets the game that was being played.
void discard_game(PlayState& play);

// Fades out music and picture.
void fade_to_silence();

}  // namespace quendral
