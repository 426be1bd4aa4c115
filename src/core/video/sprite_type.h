// The kinds of picture a game has, and the shape of each.
#pragma once

#include <array>
#include <string_view>

namespace quendral {

enum class SpriteType { Hero, SmallEnemy, MediumEnemy, LargeEnemy, Walker, Weapon, Attack };
constexpr int sprite_type_count = 7;

struct SpriteShape {
    std::string_view extension;  // of the lump
    int frames = 0;
    int width = 0;
    int height = 0;

    constexpr int frame_bytes() const { return width * height / 2; }
    constexpr int record_bytes() const { return frames * frame_bytes(); }
};

constexpr SpriteShape spriteshape(SpriteType type) {
    constexpr std::array<SpriteShape, sprite_type_count> shapes{{
        {".pt0", 8, 32, 40},
        {".pt1", 1, 34, 34},
        {".pt2", 1, 50, 50},
        {".pt3", 1, 80, 80},
        {".pt4", 8, 20, 20},
        {".pt5", 2, 24, 24},
        {".pt6", 3, 50, 50},
    }};
    return shapes[static_cast<int>(type)];
}

}  // namespace quendral
