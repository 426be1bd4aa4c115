// The two little programs that animate a tileset.
#pragma once

#include <array>

#include "core/io/words.h"

namespace quendral {

// Records hold an op as its number, End being 0, so reordering these would change what stored
// patterns do.
enum class AnimOp { End, Up, Down, Right, Left, Wait, IfTag };

struct AnimStep {
    AnimOp op = AnimOp::End;
    int argument = 0;
};

struct TileAnimPattern {
    int start_tile = 0;
    int halt_condition = 0;
    // Two words and nine pairs make up the 20 words of a pattern's record.
    std::array<AnimStep, 9> steps;
};
using TileAnim = std::array<TileAnimPattern, 2>;

constexpr int tile_anim_words = 40;
void decode(ConstWords words, TileAnim& anim);
void encode(const TileAnim& anim, Words words);

TileAnim LoadTileAnim(int tileset);
void SaveTileAnim(int tileset, const TileAnim& anim);

}  // namespace quendral
