// Sprite sets, read from the game's lumps once and shared by all who hold them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/video/sprite_frame.h"
#include "core/video/sprite_type.h"

namespace quendral {

using SpriteSet = std::vector<SpriteFrame>;

// One reference to a cached set; empty when the lump cannot be read. The last to go frees the set.
using SpriteSetRef = std::shared_ptr<const SpriteSet>;

// Starts both the sprite cache and the palette cache empty.
void initspritecaches();

SpriteSetRef fetchspriteset(const std::string& path, int record, int frames, int width, int height);
void releasespriteset(SpriteSetRef& set);

// A key is the lump's name without its folder, "#" and the record number.
SpriteSetRef findcachedsprite(const std::string& key);
void cachesprite(const std::string& key, const SpriteSetRef& set);
void uncachesprite(const std::string& key);

// One more reference to a set, unless its first frame fails checkframe, which is then logged.
SpriteSetRef addrefframe(const SpriteSetRef& set);
void reportbadframe(const SpriteSetRef& set);

// At the end of a game: every set still held is logged as a leak and forgotten.
void flushspritecache();

// A picture of the open game together with its palette.
struct Sprite {
    SpriteSetRef frames;
    PaletteRef palette;
};
SpriteSetRef fetchspriteset(SpriteType type, int picture);
Sprite fetchsprite(SpriteType type, int picture, int palette);

// Transparent, at scale 1. Draws nothing when there is no such frame.
void drawsprite(const Sprite& sprite, int frame, int x, int y, int page);

}  // namespace quendral
