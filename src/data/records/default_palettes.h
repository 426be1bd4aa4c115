// The tables that name a 16-colour palette for each picture, one table per sprite type.
#pragma once

#include <span>

#include "core/video/sprite_type.h"

namespace quendral {

// A table that the game lacks is built.
void LoadDefaultPals(SpriteType type, std::span<int> palettes);
void SaveDefaultPals(SpriteType type, std::span<const int> palettes);

// Gives each picture the palette that the game's records use it with, or 0.
void builddefaultpals(SpriteType type, std::span<int> palettes);

}  // namespace quendral
