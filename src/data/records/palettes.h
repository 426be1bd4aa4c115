// The game's palettes: master palettes, and the 16-colour ones of its sprites.
#pragma once

#include "core/video/palette.h"
#include "core/video/palette16.h"

namespace quendral {

// Palette -1 is the picture's default one. A palette that does not exist is all colour 0.
Palette16 LoadPalette16(int palette, SpriteType type, int picture);
void SavePalette16(const Palette16& colors, int palette);

// A master palette that does not exist is logged and leaves the colours as they were.
void LoadMasterPal(MasterPalette& palette, int n);
void SaveMasterPal(const MasterPalette& palette, int n);

// A colour component of an older game, which has 6 bits, as 8 bits.
constexpr int convertmaspal(int component) {
    return component == 0 ? 0 : 4 * component + 3;
}

// The colours used until a game is open.
void builtinpalette(MasterPalette& palette);

// Logs the colours in hexadecimal, for debugging.
void dumpcolortable(const MasterPalette& palette);

}  // namespace quendral
