// Sound effects, loaded on first use into one of eight slots.
#pragma once

#include <string>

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

// The effect's file in the open game; empty when it has none.
std::string getsfxfile(int effect);
bool iswavfile(const std::string& path);

// Slots are the mixer's channels. These answer `none` when no slot holds the effect.
int LoadSound(const std::string& path, int effect);
int findsfxslot(int effect);

void playsfxslot(int slot, bool loop);
void stopsfxslot(int slot);
void pausesfxslot(int slot);
bool issfxslotplaying(int slot);
void freesfxslot(int slot);

// Used, effect, paused, playing, 0 and the sample's address, for debugging.
std::string sfxslotinfo(int slot);

}  // namespace quendral
