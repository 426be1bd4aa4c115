/*
 * Opens and closes SDL_mixer, and tells the music and the sound effects when they may use it. The
 * state can go from Closed to Open and back repeatedly, but Failed is final for the run: openaudio
 * acts only on Closed and closeaudio only on Open.
 */
#include "core/audio/device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "core/audio/mixer.h"
#include "core/audio/sound.h"
#include "core/util/log.h"

namespace quendral {
namespace {

constexpr int sample_rate = 22050;
constexpr int stereo = 2;
constexpr int chunk_size = 1536;

enum class DeviceState { Closed, Open, Failed };

DeviceState state = DeviceState::Closed;
bool started_subsystem = false;

// The window runs on SDL too, so only the audio subsystem is ever stopped.
void stop_subsystem() {
    Mix_Quit();
    if (started_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    started_subsystem = false;
}

bool open_mixer() {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        started_subsystem = true;
    }
    return Mix_OpenAudio(sample_rate, AUDIO_S16LSB, stereo, chunk_size) == 0;
}

void openaudio() {
    if (state != DeviceState::Closed) return;
    if (!open_mixer()) {
        logdebug("Can't open audio");
        stop_subsystem();
        state = DeviceState::Failed;
        return;
    }
    state = DeviceState::Open;
    start_music();
}

}  // namespace

bool audio_is_open() {
    return state == DeviceState::Open;
}

void setupaudio() {
    openaudio();
    if (audio_is_open()) start_sound_effects();
}

void closeaudio() {
    if (!audio_is_open()) return;
    // Songs and samples go first, because halting and freeing them calls SDL_mixer. The state
    // stays Open until nothing is left that needs it.
    close_music();
    resetsfx();
    Mix_CloseAudio();
    stop_subsystem();
    state = DeviceState::Closed;
}

}  // namespace quendral
