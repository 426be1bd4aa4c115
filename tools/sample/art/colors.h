// The sample's master palette: sixteen greys, then ramps of eight shades.
#pragma once

#include "core/ui/colors.h"
#include "core/video/palette.h"

namespace quendral::sample {

using Color = int;  // an entry of the master palette

constexpr Color clear = 0;
constexpr Color ink = 1;
constexpr Color white = 15;

enum Ramp {
    Grass,
    Leaf,
    Sand,
    Wood,
    Stone,
    Water,
    Red,
    Gold,
    Blue,
    Violet,
    Skin,
    Rock,
    Night,
    Dawn,
    Sky,
    Teal
};
constexpr int brightest = 7;

// Levels run from 0, the darkest, to `brightest`; others count as the nearer end.
Color shade(Ramp ramp, int level);

// A level between two shades, as an ordered dither of both.
Color blend(Ramp ramp, double level, int x, int y);

// Whether the dither covers this pixel when it is to cover that share (0..1) of an area.
bool dither(double share, int x, int y);

MasterPalette master_palette();
UIColorTable interface_colors();

}  // namespace quendral::sample
