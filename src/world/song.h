// The song that is playing, and how loud the player wants music.
#pragma once

#include "core/util/numbers.h"

namespace quendral {

inline int cursong = none;
inline int musicvol = 0;

// The song that is playing already just goes on.
void play_song(int song);
void stop_song();

}  // namespace quendral
