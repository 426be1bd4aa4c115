// The game's palettes: master palettes, and the 16-colour ones of its sprites.
#pragma once

#include "core/video/palette.h"
#include "core/video/palette16.h"

namespace quendral {

// Palette -1 is the picture's default one. A palette that does not exist is all colour 0.
Palette16 LoadPalette16(int palette, SpriteType type, int picture);

void LoadMasterPal(MasterPalette& palette, int n);
void SaveMasterPal(const MasterPalette& palette, int n);

// The colours used until a game is open.
void builtinpalette(MasterPalette& palette);

}  // namespace quendral
