// The sound effects, made of a few fading tones each.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "gamebuilder/tune.h"
#include "sample/art/canvas.h"
#include "sample/contents.h"
#include "sample/ids.h"

namespace quendral::sample {
namespace {

enum class Timbre { Bell, Hiss };

// Times and pitches of one tone; a sound plays its tones one after another.
struct Tone {
    int milliseconds = 0;
    double from_hertz = 0;
    // Left out, the end pitch equals the start, so {40, 660} holds 660 Hz while {140, 190, 50}
    // slides from 190 down to 50.
    double to_hertz = from_hertz;
};

// Takes the phase in whole turns, not radians. Hiss keeps one noise value for a full turn, so a
// higher pitch changes values faster and sounds brighter; the scaling maps 0 to -1 and 100 to 1.
// Bell adds a quieter third harmonic, and its weights sum to 1, which keeps it within -1 and 1.
double level(Timbre timbre, double cycles) {
    if (timbre == Timbre::Hiss) return noise(floorint(cycles), 0) / 50.0 - 1;
    const double angle = 2 * std::numbers::pi * cycles;
    return 0.8 * std::sin(angle) + 0.2 * std::sin(3 * angle);
}

Bytes synthesize(Timbre timbre, const std::vector<Tone>& tones) {
    constexpr double loudness = 6000;
    std::vector<std::int16_t> samples;
    for (const Tone& tone : tones) {
        // Multiplying before dividing keeps tones shorter than a second from rounding to nothing.
        const int count = tone.milliseconds * wav_sample_rate / 1000;
        double cycles = 0;
        for (int i = 0; i < count; ++i) {
            const double part = static_cast<double>(i) / count;
            // Each tone fades in a straight line from full loudness almost to silence, so the next
            // can start at phase 0 without a loud jump.
            samples.push_back(
                static_cast<std::int16_t>(loudness * (1 - part) * level(timbre, cycles)));
            // The phase is summed step by step because the pitch moves: multiplying the current
            // pitch by the elapsed time would make a slide overshoot its end pitch.
            cycles += std::lerp(tone.from_hertz, tone.to_hertz, part) / wav_sample_rate;
        }
    }
    return wav_sound(samples);
}

}  // namespace

void add_sounds(Game& game) {
    using enum Timbre;
    // The tones need their type spelled out here, since a generic parameter could not deduce it
    // from nested braces.
    const auto add = [&](int number, std::string name, Timbre timbre,
                         const std::vector<Tone>& tones) {
        game.sounds[number] = {std::move(name), ".wav", synthesize(timbre, tones)};
    };
    add(sfx::Accept, "Accept", Bell, {{40, 660}, {80, 880}});
    add(sfx::Cancel, "Cancel", Bell, {{40, 440}, {80, 330}});
    add(sfx::Cursor, "Cursor", Bell, {{35, 740}});
    add(sfx::Coins, "Coins", Bell, {{50, 1568}, {50, 2093}, {50, 1760}, {160, 2349}});
    add(sfx::Swish, "Swish", Hiss, {{150, 9000, 2000}});
    add(sfx::Thud, "Thud", Bell, {{140, 190, 50}});
    add(sfx::Blaze, "Blaze", Hiss, {{90, 800, 2500}, {380, 2500, 500}});
    add(sfx::Chime, "Chime", Bell, {{70, 1047}, {70, 1319}, {70, 1568}, {300, 2093}});
    add(sfx::Vanish, "Vanish", Bell, {{90, 700, 350}, {90, 520, 260}, {180, 350, 90}});

    game.gen[Gen::AcceptSound] = stored(sfx::Accept);
    game.gen[Gen::CursorSound] = stored(sfx::Cursor);
    game.gen[Gen::EnemyDeathSound] = stored(sfx::Vanish);
    // Every refusal shares the cancel sound, as every deal below shares the coins.
    for (const Gen refusal : {Gen::CancelSound, Gen::CannotBuySound, Gen::CannotSellSound}) {
        game.gen[refusal] = stored(sfx::Cancel);
    }
    for (const Gen deal : {Gen::BuySound, Gen::SellSound, Gen::HireSound}) {
        game.gen[deal] = stored(sfx::Coins);
    }
}

}  // namespace quendral::sample
