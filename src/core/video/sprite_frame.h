// One picture with its transparency mask: drawing it, and the effects made from it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/video/palette16.h"

namespace quendral {

constexpr std::uint8_t mask_opaque = 0;
constexpr std::uint8_t mask_clear = 255;

struct SpriteFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> image;  // row by row
    std::vector<std::uint8_t> mask;   // mask_opaque or mask_clear for each pixel; empty: all opaque
};

// From 4-bit pixels as games store them: column by column, two to a byte, high half first. Pixels
// of 0, and those that `bytes` is too short for, are transparent.
SpriteFrame unpackframe(std::span<const std::uint8_t> bytes, int width, int height);

// A rectangle of a page. Pixels of 0, and those off the page, are transparent.
SpriteFrame grabframeimage(int page, int x, int y, int width, int height);

SpriteFrame duplicateframe(const SpriteFrame& frame, bool blank);
void clearframe(SpriteFrame& frame);

// Whether there is a frame, with an image and a mask of its size.
bool checkframe(const SpriteFrame* frame);

// Without a palette the image holds master-palette indices. With one, at scale 1, the mask holds
// whatever `transparent` says. Page -1 is the working page.
void drawframe(const SpriteFrame& frame, const Palette16* palette, int x, int y, int scale,
               bool transparent, int page);

// Only `rows` rows from `first_row` on, at scale 1, with the first of them at y.
void drawframerows(const SpriteFrame& frame, int first_row, int rows, const Palette16* palette,
                   int x, int y, bool transparent, int page);

// An absent frame is logged.
void drawframescaled(const SpriteFrame* frame, const Palette16* palette, int x, int y, int scale,
                     bool transparent, int page);

enum class Dissolve { RandomPixels, Checkerboard, DiagonalWipe, Sink };

// The frame as it looks `tick` ticks into a dissolve of `total`. An unknown style changes nothing.
SpriteFrame dissolveframe(const SpriteFrame& frame, int total, int tick, Dissolve style);
SpriteFrame flipframex(const SpriteFrame& frame);
SpriteFrame flipframey(const SpriteFrame& frame);

}  // namespace quendral
