// People are drawn from one figure, and differ in what they wear.
#pragma once

#include "sample/art/canvas.h"

namespace quendral::sample {

enum class Headwear { None, PointedHat, StrawHat, Helmet };

// The defaults are what a costume gets for each field it does not name. Initialisers must name the
// fields in the order they are declared here.
struct Costume {
    Ramp hair = Wood;
    Ramp clothes = Blue;
    Ramp scarf = Gold;
    Headwear headwear = Headwear::None;
    bool bearded = false;
    int hair_level = 4;

    // Builds the letters for pixel_art() and for the brushes that look up one ink. Hair takes
    // three shades around hair_level: at 6 they are 7, 6 and 4. At 7 the highlight would be
    // clamped to the same shade as the hair.
    Inks inks() const {
        return {{'#', ink},
                {'s', shade(Skin, 6)},
                {'S', shade(Skin, 4)},
                {'i', shade(hair, hair_level + 1)},
                {'h', shade(hair, hair_level)},
                {'H', shade(hair, hair_level - 2)},
                {'d', shade(clothes, 5)},
                {'c', shade(clothes, 4)},
                {'C', shade(clothes, 2)},
                {'y', shade(scarf, 5)},
                {'b', shade(Wood, 3)},
                {'p', shade(Stone, 2)}};
    }
};

constexpr Costume wren_costume{.hair = Red, .clothes = Blue};
constexpr Costume odo_costume{.hair = Stone,
                              .clothes = Violet,
                              .headwear = Headwear::PointedHat,
                              .bearded = true,
                              .hair_level = 6};

}  // namespace quendral::sample
