// Sound effects, loaded on first use into one of eight slots.
#pragma once

namespace quendral {

// An effect that is playing is not started again.
void playsfx(int effect, bool loop);
void stopsfx(int effect);
void pausesfx(int effect);
bool issfxplaying(int effect);
void freesfx(int effect);
void resetsfx();

// Plays from the start a sound as game data stores it: effect + 1, with 0 for none.
void play_setting_sound(int setting);

}  // namespace quendral
