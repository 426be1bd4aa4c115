// Hearing which of a game's sound settings a screen plays.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/audio/device.h"
#include "core/audio/sound.h"
#include "gamebuilder/game.h"
#include "gamebuilder/tune.h"

namespace quendral {

// Gives each of the settings a sound of its own. While it lives, audio is open but unheard.
class SoundListener {
public:
    SoundListener(Game& game, std::vector<Gen> listened_for) : settings(std::move(listened_for)) {
        const std::vector<std::int16_t> silence(64);
        for (Gen setting : settings) {
            game.gen[setting] = game.sounds.add({"", ".wav", wav_sound(silence)}) + 1;
        }
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setupaudio();
    }
    SoundListener(const SoundListener&) = delete;
    SoundListener& operator=(const SoundListener&) = delete;
    ~SoundListener() { closeaudio(); }

    // Since the last call, in the order of the settings.
    std::vector<Gen> heard() const {
        std::vector<Gen> played;
        for (Gen setting : settings) {
            if (findsfxslot(gen[setting] - 1) != none) played.push_back(setting);
        }
        resetsfx();
        return played;
    }

private:
    std::vector<Gen> settings;
};

}  // namespace quendral
