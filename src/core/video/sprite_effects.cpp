// Mirrored and dissolving copies of a frame.
#include <algorithm>
#include <random>

#include "core/util/numbers.h"
#include "core/video/sprite_frame.h"

namespace quendral {
namespace {

void mirror_rows(std::vector<std::uint8_t>& plane, int width) {
    for (auto row = plane.begin(); width > 0 && plane.end() - row >= width; row += width) {
        std::reverse(row, row + width);
    }
}

int round_into(long double value, int low, int high) {
    return roundint(std::clamp<long double>(value, low, high));
}

// The generator starts afresh each time, so that a tick repeats the holes of the ticks before it.
// It is not the game's, whose sequence drawing must not disturb.
void dissolve_random_pixels(SpriteFrame& frame, long double total, int tick) {
    constexpr int most_rounds_per_column = 32;  // long after the last pixel has gone
    const int rounds =
        round_into(frame.width / total * tick, 0, frame.width * most_rounds_per_column);
    std::mt19937 generator(1);
    for (int round = 0; round < rounds; ++round) {
        for (int row = 0; row < frame.height; ++row) {
            frame.mask[row * frame.width + generator() % frame.width] = mask_clear;
        }
    }
}

// Every other one of the first `count` pixels. The pattern shifts by one at the last pixel of each
// row, not after it.
void clear_alternate_pixels(SpriteFrame& frame, long double count, int phase) {
    const int last = round_into(count, 0, frame.width * frame.height);
    for (int walked = 1; walked <= last; ++walked) {
        if ((phase + walked + walked / frame.width) % 2 == 1) frame.mask[walked - 1] = mask_clear;
    }
}

void dissolve_checkerboard(SpriteFrame& frame, long double total, int tick) {
    const int pixels = frame.width * frame.height;
    if (tick <= total / 2) {
        clear_alternate_pixels(frame, 2.0L * tick * (pixels / total), 0);
    } else {
        clear_alternate_pixels(frame, pixels, 0);
        clear_alternate_pixels(frame, 2 * (pixels / total) * (tick - total / 2), 1);
    }
}

void dissolve_diagonally(SpriteFrame& frame, long double total, int tick) {
    const int reach = round_into(frame.width / total * tick * 2, -1, frame.width + frame.height);
    for (int row = 0; row < frame.height; ++row) {
        std::fill_n(frame.mask.begin() + row * frame.width,
                    clampint(reach - row + 1, 0, frame.width), mask_clear);
    }
}

void sink(SpriteFrame& frame, long double total, int tick) {
    const int hidden = round_into(tick * (frame.height / total), 0, frame.height) * frame.width;
    std::shift_right(frame.image.begin(), frame.image.end(), hidden);
    std::shift_right(frame.mask.begin(), frame.mask.end(), hidden);
    std::fill_n(frame.mask.begin(), hidden, mask_clear);
}

}  // namespace

SpriteFrame dissolveframe(const SpriteFrame& frame, int total, int tick, Dissolve style) {
    if (total == 0) total = tick = 1;  // a dissolve that takes no time is over
    SpriteFrame copy = frame;
    copy.mask.resize(copy.image.size(), mask_opaque);
    if (!checkframe(&copy)) return copy;
    switch (style) {
        case Dissolve::RandomPixels: dissolve_random_pixels(copy, total, tick); break;
        case Dissolve::Checkerboard: dissolve_checkerboard(copy, total, tick); break;
        case Dissolve::DiagonalWipe: dissolve_diagonally(copy, total, tick); break;
        case Dissolve::Sink: sink(copy, total, tick); break;
    }
    return copy;
}

SpriteFrame flipframex(const SpriteFrame& frame) {
    SpriteFrame copy = frame;
    mirror_rows(copy.image, copy.width);
    mirror_rows(copy.mask, copy.width);
    return copy;
}

// Mirrored, then given half a turn.
SpriteFrame flipframey(const SpriteFrame& frame) {
    SpriteFrame copy = flipframex(frame);
    std::ranges::reverse(copy.image);
    std::ranges::reverse(copy.mask);
    return copy;
}

}  // namespace quendral
