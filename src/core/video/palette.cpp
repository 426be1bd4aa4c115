/*
 * Keeps the colours for the display in displaypal and sends them only when palchanged is set.
 * setpalette just records them for the next flushpalette, while a fade uploads every step itself
 * and blocks its caller until the last one. Fades move displaypal and leave masterpal alone, so
 * the next fade starts where the last one ended.
 */
#include "core/video/palette.h"

#include <algorithm>

#include "core/input/polling.h"
#include "core/util/numbers.h"
#include "core/video/display.h"
#include "platform/clock.h"

namespace quendral {
namespace {

// The steps together span a whole channel, so every fade ends on its target.
constexpr int fade_steps = 32;
constexpr int fade_stride = 8;
constexpr int fade_step_ms = 15;

MasterPalette displaypal;
bool palchanged = false;

void upload() {
    const std::scoped_lock lock(inputlock);
    flushpalette();
}

void approach(std::uint8_t& channel, int target) {
    // Clamping the difference prevents overshoot: from 250 to 255 the step is 5, not 8.
    channel += clampint(target - channel, -fade_stride, fade_stride);
}

std::uint8_t to_channel(int value) {
    return clampint(value, 0, 255);
}

// 64 bits, because nearestcolor does not clamp its arguments: a difference of 50000 squares to
// more than an int holds.
std::int64_t squared(std::int64_t value) {
    return value * value;
}

}  // namespace

void setpalette(const MasterPalette& palette) {
    displaypal = palette;
    palchanged = true;
}

void flushpalette() {
    if (palchanged) gfxsetpalette(displaypal);
    palchanged = false;
}

void fadetocolor(int red, int green, int blue) {
    MasterPalette plain;
    plain.fill({to_channel(red), to_channel(green), to_channel(blue)});
    fadetopalette(plain);
}

void fadetopalette(const MasterPalette& palette) {
    // Sends colours still waiting from setpalette, so the fade visibly starts from them.
    upload();
    for (int step = 0; step < fade_steps; ++step) {
        for (std::size_t i = 0; i < palette.size(); ++i) {
            approach(displaypal[i].red, palette[i].red);
            approach(displaypal[i].green, palette[i].green);
            approach(displaypal[i].blue, palette[i].blue);
        }
        palchanged = true;
        upload();
        // upload has released inputlock by now, so the lock is not held during the wait.
        platform::sleep_ms(fade_step_ms);
    }
}

void fadein() {
    fadedin = true;
    fadetopalette(masterpal);
}

void fadeout(int red, int green, int blue) {
    fadedin = false;
    fadetocolor(red, green, blue);
}

int nearestcolor(const MasterPalette& palette, int red, int green, int blue) {
    const auto distance = [=](const PaletteEntry& entry) {
        return squared(red - entry.red) + squared(green - entry.green) + squared(blue - entry.blue);
    };
    return std::ranges::min_element(palette, {}, distance) - palette.begin();
}

}  // namespace quendral
