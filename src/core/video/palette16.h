// The 16-colour palettes that sprites are drawn through, and their cache.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/video/sprite_type.h"

namespace quendral {

using Palette16 = std::array<std::uint8_t, 16>;  // master-palette indices

// The first word of a ".pal" lump in the current form.
constexpr int palette_lump_mark = 4444;

// One reference to a cached palette; empty when there was none to fetch.
using PaletteRef = std::shared_ptr<const Palette16>;

// A number below 0 asks for the default palette of that picture.
PaletteRef fetchpalette16(const std::string& path, int number, SpriteType type, int picture);
void releasepalette16(PaletteRef& palette);

// A key is the lump's name without its folder, "#", the palette's number, ":" and the picture whose
// default it is, or 0. A released palette stays cached until its slot is needed.
PaletteRef findcachedpalette(const std::string& key);
void clearpalettecache();

}  // namespace quendral
