// The older way to draw sprites: their raw 4-bit bytes are parked in a page and drawn from there.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/io/words.h"
#include "core/video/palette16.h"

namespace quendral {

struct SpriteArray {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;  // column by column, two pixels to a byte, high half first
};

// The palette slots of these pictures. The map and the battle each have their own stretch.
inline std::array<Palette16, 56> pal16;

// Reads on from byte x of `row` into the rows below.
SpriteArray getspritebytes(int x, int row, int width, int height, int page);
void putspritebytes(const SpriteArray& sprite, int x, int row, int page);

// From the low four bits of the pixels of a picture on a page.
SpriteArray grabspritearray(int x, int y, int width, int height, int page);

// From the words that a stored picture was read into.
SpriteArray spritearrayfromwords(ConstWords words, int width, int height);
// Turns an old picture, with no header and the bytes of each word swapped, into a sprite array.
void convertspritearray(Words picture, int width, int height);

void drawspritearray(const SpriteArray& sprite, const Palette16& palette, int x, int y, int page,
                     bool transparent = true);
void drawspritearrayflipped(const SpriteArray& sprite, const Palette16& palette, int x, int y,
                            int page, bool transparent = true);
void drawspritearrayscaled(const SpriteArray& sprite, const Palette16& palette, int x, int y,
                           int page, int scale, bool transparent = true);
void drawspritearray2x(const SpriteArray& sprite, const Palette16& palette, int x, int y, int page,
                       bool transparent = true);
void drawspritearray4x(const SpriteArray& sprite, const Palette16& palette, int x, int y, int page,
                       bool transparent = true);

}  // namespace quendral
