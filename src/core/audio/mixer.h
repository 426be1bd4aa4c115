// What the device, the music and the sound effects need of each other. Private to core/audio.
#pragma once

namespace quendral {

// SDL_mixer may be called only while this holds.
bool audio_is_open();

// The device calls these just after it opens and just before it closes.
void start_music();
void close_music();
void start_sound_effects();

}  // namespace quendral
