/*
 * Surfaces are worked out pixel by pixel: a call captures its settings by value in a closure, and
 * the closure turns x and y into a step of a colour ramp. Patterns are built with remainders and
 * with grain, which wraps both coordinates to one tile before asking for noise, so neighbouring
 * tiles join up. The ramp also serves as the noise seed in several surfaces, which gives different
 * materials different specks.
 */
#include "sample/art/textures.h"

#include <array>

#include "core/video/tile_map.h"

namespace quendral::sample {
namespace {

// Wrapping here lets callers look at a neighbour across the tile's edge: row -1 reads the last
// row.
int grain(int x, int y, int seed) {
    return noise(floormod(x, tile_size), floormod(y, tile_size), seed);
}

// Ground with specks that are lit from above.
Paint speckled(Ramp ramp, int level, int percent) {
    // Rounding x down to even makes a speck two pixels wide. The pixel under a speck goes one
    // level darker, as its shadow.
    return [=](int x, int y) {
        if (grain(x / 2 * 2, y, ramp) < percent) return shade(ramp, level + 1);
        return shade(ramp, grain(x / 2 * 2, y - 1, ramp) < percent ? level - 1 : level);
    };
}

}  // namespace

Paint gradient(Ramp ramp, int top, double first, int bottom, double last) {
    return [=](int x, int y) {
        // From level 2 at row 0 to 7 at row 10, row 4 gets 2 + 5 * 4 / 10 = 4. The two rows must
        // differ, or this divides by zero.
        return blend(ramp, first + (last - first) * (y - top) / (bottom - top), x, y);
    };
}

Paint lawn() {
    return [](int x, int y) {
        // A tuft is a small V: a root at (5, 8) also darkens (4, 7) and (6, 7).
        const auto tuft = [&](int dx, int dy) { return grain(x + dx, y + dy, Grass) < 1; };
        if (tuft(0, 0) || tuft(-1, 1) || tuft(1, 1)) return shade(Grass, 3);
        return shade(Grass, grain(x, y / 2 * 2, Leaf) < 3 ? 5 : 4);
    };
}

Paint dirt() {
    return speckled(Sand, 5, 2);
}

Paint cave_floor() {
    return speckled(Rock, 4, 3);
}

Paint rock_face() {
    return [](int x, int y) {
        const int depth = y % tile_size;
        // Each band of five rows is shifted by 0 or 1 pixel, which makes the cracks jagged.
        const int column = (x + grain(0, y / 5 * 5, Rock) % 2) % tile_size;
        if (column == 0 || column == 7 || column == 12) return shade(Rock, 1);
        const bool lit = column == 1 || column == 8 || column == 13;
        return blend(Rock, (lit ? 6.5 : 5.5) - depth / 4.5, x, y);
    };
}

Paint floorboards() {
    return [](int x, int y) {
        // Every fifth row is a seam. Board ends show in every other board: at column 0 in rows 0
        // to 4, at column 10 in rows 10 to 14.
        const bool joint = y % 5 == 4 || (y % 10 < 5 && x % tile_size == y % tile_size / 10 * 10);
        return shade(Wood, joint ? 4 : 5);
    };
}

Paint panelling() {
    return [](int x, int y) {
        const int depth = y % tile_size;
        if (depth == 11 || depth == 19 || x % tile_size < 2) return shade(Wood, 2);
        return depth < 11 ? shade(Sand, depth < 2 ? 4 : 6) : shade(Wood, 3);
    };
}

Paint rug() {
    return [](int x, int y) {
        const int diamond = magnitude(x % 10 - 5) + magnitude(y % 10 - 5);
        return diamond == 0 ? shade(Gold, 4) : shade(Red, diamond == 4 ? 2 : 3);
    };
}

Paint masonry(Ramp ramp, int level) {
    return [=](int x, int y) {
        // Every second course is shifted by two pixels, so that upright joints do not line up.
        const int along = x + y / 4 % 2 * 2;
        if (y % 4 == 3 || along % 5 == 4) return shade(ramp, level - 1);
        // The noise is taken at the brick's corner, so a whole brick shares one level.
        return shade(ramp, grain(along / 5 * 5, y / 4 * 4, ramp) < 25 ? level + 1 : level);
    };
}

Paint water(int frame, int level) {
    return [=](int x, int y) {
        constexpr std::array<int, water_frames> swell{1, 2, 3, 2};
        // Ripples start one step apart: frame 0 gives them reaches of 1, 2 and 3, frame 1 gives 2,
        // 3 and 2.
        int phase = frame;
        for (const Point ripple : {Point{4, 3}, {14, 9}, {7, 15}}) {
            const int reach = swell[phase++ % water_frames];
            const int aside = magnitude(x % tile_size - ripple.x);
            // The two ends of a ripple sit a row above its middle, which bends it into a shallow
            // arc.
            const int row = ripple.y + (aside == reach ? 0 : 1);
            if (aside > reach) continue;
            if (y % tile_size == row) return shade(Water, level + (reach == 3 ? 2 : 1));
            if (y % tile_size == row + 1) return shade(Water, level - 1);
        }
        return shade(Water, level);
    };
}

}  // namespace quendral::sample
