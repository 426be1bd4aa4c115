// Loading the sprites' pictures, for both ways of drawing them.
#pragma once

#include <string_view>

#include "battle/state.h"
#include "core/video/sprite_type.h"

namespace quendral {

constexpr int backdrop_page = 2;
constexpr int legacy_page = 3;  // the raw bytes of every sprite's picture

// Where the legacy drawing finds a sprite: its first row of that page, and its slot of `pal16`.
struct LegacyPlace {
    int row = 0;
    int palette = 0;
};
LegacyPlace legacy_place(int slot);

void load_legacy_picture(int slot, SpriteType type, int picture, int palette);

// Gives the sprite its size and first frame too. Logs `missing_frames` when its frames cannot be
// read, and then a line of its own when its palette cannot.
void load_picture(int slot, SpriteType type, int picture, int palette,
                  std::string_view missing_frames, BattleState& battle);

void load_battle_backdrop(int backdrop);

}  // namespace quendral
