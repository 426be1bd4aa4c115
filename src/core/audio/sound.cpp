/*
 * Loads sound effects into eight slots and plays each on the mixer channel of the same number. The
 * functions that take an effect look up its slot and pass it to those that take a slot, which
 * ignore `none` and unused slots. Samples are loaded only while the device is open and resetsfx
 * frees them before it closes, so a used slot implies an open device. The mixer's thread shares
 * just the `playing` flags.
 */
#include "core/audio/sound.h"

#include <array>
#include <atomic>
#include <memory>
#include <optional>

#include <SDL_mixer.h>

#include "core/audio/mixer.h"
#include "core/io/file.h"
#include "core/io/files.h"
#include "core/io/paths.h"
#include "core/util/log.h"
#include "core/util/numbers.h"

namespace quendral {
namespace {

// SDL_mixer opens with eight channels unless told otherwise, so a higher count needs
// Mix_AllocateChannels too.
constexpr int slot_count = 8;
constexpr int max_file_size = 512000;
// At 22050 Hz in 16-bit stereo, 300 seconds take about 26 MB once decoded.
constexpr double max_seconds = 300;
constexpr int loop_forever = -1;
constexpr int no_time_limit = -1;

struct SampleFreer {
    void operator()(Mix_Chunk* sample) const { Mix_FreeChunk(sample); }
};
using Sample = std::unique_ptr<Mix_Chunk, SampleFreer>;

// A paused slot still counts as playing. An unused one has effect 0, which is also a valid effect,
// so a search by effect must check for a sample as well.
struct SoundSlot {
    int effect = 0;
    bool paused = false;
    std::atomic<bool> playing = false;  // also cleared by the mixer's thread
    Sample sample;                      // none: the slot is unused
};

std::array<SoundSlot, slot_count> slots;
int reuse_cursor = 0;

bool is_slot(int slot) {
    return inrange(slot, 0, slot_count - 1);
}

bool is_used(int slot) {
    return is_slot(slot) && slots[slot].sample;
}

// Runs on the mixer's thread, where SDL_mixer forbids calls to its own functions.
void sfxfinished(int channel) {
    if (is_slot(channel)) slots[channel].playing = false;
}

// An unused slot, or else the next silent one in turn, emptied.
int findfreesfxslot() {
    for (int slot = 0; slot < slot_count; ++slot) {
        if (!is_used(slot)) return slot;
    }
    for (int tries = 0; tries < slot_count; ++tries) {
        // The cursor moves before it looks. From 0, with slot 1 playing and slot 2 silent, slot 2
        // is emptied and the next search starts at 3. Eight tries visit each slot once.
        reuse_cursor = (reuse_cursor + 1) % slot_count;
        if (!slots[reuse_cursor].playing && !slots[reuse_cursor].paused) {
            freesfxslot(reuse_cursor);
            return reuse_cursor;
        }
    }
    return none;
}

int getsfxslot(int effect) {
    const int slot = findsfxslot(effect);
    return slot != none ? slot : LoadSound(getsfxfile(effect), effect);
}

std::optional<double> wav_seconds(const std::string& path) {
    SDL_AudioSpec wav{};
    Uint8* samples = nullptr;
    Uint32 size = 0;
    if (SDL_LoadWAV(path.c_str(), &wav, &samples, &size) == nullptr) return std::nullopt;
    SDL_FreeWAV(samples);
    // `size` counts decoded bytes: 88200 of them in 16-bit stereo at 22050 Hz make 1 second. The
    // 8.0 keeps the whole sum in floating point.
    return 8.0 * size / SDL_AUDIO_BITSIZE(wav.format) / wav.channels / wav.freq;
}

// The mixer goes by a file's contents, and would take a MIDI song of any length for an effect too.
std::optional<double> playing_seconds(const std::string& path) {
    if (iswavfile(path)) return wav_seconds(path);
    Mix_Music* const stream = Mix_LoadMUS_RW(SDL_RWFromFile(path.c_str(), "rb"), SDL_TRUE);
    if (stream == nullptr) return std::nullopt;
    const double seconds = Mix_MusicDuration(stream);
    Mix_FreeMusic(stream);
    // The mixer answers with a negative number when it cannot tell the length. Such a file is
    // refused, since the limit could not be applied.
    return seconds >= 0 ? std::optional(seconds) : std::nullopt;
}

// An effect is decoded whole, and a small file can play for days.
Sample load_sample(const std::string& path) {
    if (!audio_is_open() || !isfile(path)) return nullptr;
    // Checked before the length, because measuring a WAV file loads all of it.
    if (filesize(path) > max_file_size) {
        logdebug("Sound effect file too large (>500k): {}", path);
        return nullptr;
    }
    const std::string file = matchcase(path);
    const std::optional<double> seconds = playing_seconds(file);
    if (!seconds) return nullptr;
    if (*seconds > max_seconds) {
        logdebug("Sound effect too long: {}", path);
        return nullptr;
    }
    return Sample(Mix_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), SDL_TRUE));
}

}  // namespace

void start_sound_effects() {
    Mix_ChannelFinished(sfxfinished);
}

std::string getsfxfile(int effect) {
    for (const char* extension : {"ogg", "mp3", "wav"}) {
        std::string path = playfile(fmt::format("sfx{}.{}", effect, extension));
        if (isfile(path)) return path;
    }
    return "";
}

bool iswavfile(const std::string& path) {
    // Bytes 4 to 7 hold a size and are not compared. The zeros make sure that what a short file
    // leaves unfilled cannot match.
    std::array<std::uint8_t, 12> head{};
    File::open_read(path).read(head);
    const std::string text(head.begin(), head.end());
    return text.starts_with("RIFF") && text.ends_with("WAVE");
}

int LoadSound(const std::string& path, int effect) {
    // Loaded before a slot is sought, so that a bad file does not cost another effect its slot.
    // Whether the effect already has a slot is not checked here; getsfxslot does that.
    Sample sample = load_sample(path);
    if (!sample) return none;
    const int slot = findfreesfxslot();
    if (slot == none) {
        logdebug("LoadSound(\"{}\", {}) no more sound slots available", path, effect);
        return none;
    }
    slots[slot].effect = effect;
    slots[slot].sample = std::move(sample);
    return slot;
}

int findsfxslot(int effect) {
    for (int slot = 0; slot < slot_count; ++slot) {
        if (is_used(slot) && slots[slot].effect == effect) return slot;
    }
    return none;
}

void playsfxslot(int slot, bool loop) {
    if (!is_used(slot)) return;
    SoundSlot& sound = slots[slot];
    if (sound.paused) {
        Mix_Resume(slot);
        sound.paused = false;
    }
    // Marked before it starts: a very short sound can be over before the mixer's call returns.
    if (sound.playing.exchange(true)) return;
    const int loops = loop ? loop_forever : 0;
    if (Mix_PlayChannelTimed(slot, sound.sample.get(), loops, no_time_limit) < 0) {
        // Without this the slot would pass for busy and findfreesfxslot could not reuse it.
        sound.playing = false;
    }
}

void stopsfxslot(int slot) {
    if (!is_used(slot)) return;
    Mix_HaltChannel(slot);
    slots[slot].playing = false;
    slots[slot].paused = false;
}

void pausesfxslot(int slot) {
    if (!issfxslotplaying(slot) || slots[slot].paused) return;
    Mix_Pause(slot);
    slots[slot].paused = true;
}

bool issfxslotplaying(int slot) {
    return is_used(slot) && slots[slot].playing;
}

void freesfxslot(int slot) {
    if (!is_used(slot)) return;
    // Must come before the sample goes: stopsfxslot ignores a slot without one and would leave
    // both flags set.
    stopsfxslot(slot);
    slots[slot].sample.reset();
    slots[slot].effect = 0;
}

std::string sfxslotinfo(int slot) {
    if (!is_slot(slot)) return "";
    const SoundSlot& sound = slots[slot];
    return fmt::format("{:d} {} {:d} {:d} 0 {}", is_used(slot), sound.effect, sound.paused,
                       sound.playing.load(), reinterpret_cast<std::uintptr_t>(sound.sample.get()));
}

void playsfx(int effect, bool loop) {
    playsfxslot(getsfxslot(effect), loop);
}

void stopsfx(int effect) {
    stopsfxslot(findsfxslot(effect));
}

void pausesfx(int effect) {
    pausesfxslot(findsfxslot(effect));
}

bool issfxplaying(int effect) {
    return issfxslotplaying(findsfxslot(effect));
}

void freesfx(int effect) {
    // Goes through all slots, as direct calls of LoadSound can put one effect into several.
    for (int slot = 0; slot < slot_count; ++slot) {
        if (slots[slot].effect == effect) freesfxslot(slot);
    }
}

void resetsfx() {
    for (int slot = 0; slot < slot_count; ++slot) freesfxslot(slot);
}

void play_setting_sound(int setting) {
    if (setting == 0) return;
    // Without the stop, playsfxslot would leave a sound that is still playing to run on. A setting
    // of 3 means effect 2.
    stopsfx(setting - 1);
    playsfx(setting - 1, false);
}

}  // namespace quendral
