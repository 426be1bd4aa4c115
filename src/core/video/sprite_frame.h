// One picture with its transparency mask: drawing it, and the effects made from it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/video/palette16.h"

namespace quendral {

struct SpriteFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> image;  // row by row
    std::vector<std::uint8_t> mask;   // 0 opaque, 255 transparent; empty: all opaque
};

// Without a palette the image holds master-palette indices. Page -1 is the working page.
void drawframe(const SpriteFrame& frame, const Palette16* palette, int x, int y, int scale,
               bool transparent, int page);

// An absent frame is logged.
void drawframescaled(const SpriteFrame* frame, const Palette16* palette, int x, int y, int scale,
                     bool transparent, int page);

enum class Dissolve { RandomPixels, Checkerboard, DiagonalWipe, Sink };

// The frame as it looks `tick` ticks into a dissolve of `total`. An unknown style changes nothing.
SpriteFrame dissolveframe(const SpriteFrame& frame, int total, int tick, Dissolve style);
SpriteFrame flipframex(const SpriteFrame& frame);
SpriteFrame flipframey(const SpriteFrame& frame);

}  // namespace quendral
