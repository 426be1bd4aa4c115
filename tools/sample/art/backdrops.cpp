// The whole-screen pictures: where battles are fought, and the lake that opens and ends the story.
#include <cmath>

#include "core/video/pages.h"
#include "sample/art/art.h"
#include "sample/art/lettering.h"
#include "sample/art/props.h"
#include "sample/art/textures.h"
#include "sample/ids.h"

namespace quendral::sample {
namespace {

// A range of hills that stands on row `foot`.
void draw_hills(Canvas& picture, int foot, double height, int seed, const Paint& paint) {
    for (int x = 0; x < page_width; ++x) {
        // Three waves of different length keep the outline from repeating visibly, and the seed
        // shifts them. The sum lies between 0.26 and 1.04, so a height of 42 gives hills of 11 to
        // 44 rows.
        const double wave = 0.55 + 0.25 * std::sin(x / 37.0 + seed) +
                            0.2 * std::abs(std::sin(x / 23.0 + 2 * seed)) +
                            0.04 * std::sin(x / 4.0 + seed);
        const int rise = roundint(height * wave);
        picture.rect(x, foot - rise, 1, rise, paint);
    }
}

// Small marks on the ground below row `top`, longer towards the viewer.
void strew(Canvas& picture, int top, Color light, Color dark) {
    for (int i = 0; i < 110; ++i) {
        // The noise is a percentage of the width; the small addition reaches columns that whole
        // percents would skip.
        const int x = noise(i, 1) * page_width / 100 + i % 3;
        const int y = top + noise(i, 2) * (page_height - top) / 100;
        // A mark 50 rows below the top is 4 pixels long, one at the top 2.
        const int length = 2 + (y - top) / 25;
        picture.rect(x, y, length, 1, light);
        picture.rect(x + 1, y + 1, length, 1, dark);
    }
}

Canvas daylight(int horizon) {
    Canvas picture = blank_backdrop();
    picture.fill(gradient(Sky, 0, 1, horizon, 6.5));
    for (const Point cloud : {Point{50, 38}, {170, 24}, {275, 42}}) {
        // From the outside in, so that the big middle puff covers its neighbours. The sizes are 5,
        // 7 and 9, and each centre lies its own size above the cloud's row, which gives the cloud
        // a level base.
        for (const int puff : {-2, 2, -1, 1, 0}) {
            const double size = 9 - 2 * magnitude(puff);
            picture.ball({cloud.x + 11.0 * puff, cloud.y - size, size * 1.5, size}, Sky, 6, 8);
        }
    }
    draw_hills(picture, horizon, 42, 1, gradient(Sky, horizon - 42, 1, horizon, 4));
    return picture;
}

Canvas meadow() {
    Canvas picture = daylight(84);
    draw_hills(picture, 90, 22, 4, gradient(Leaf, 68, 5, 90, 3));
    picture.rect(0, 90, page_width, 110, gradient(Grass, 90, 5.5, page_height, 3));
    strew(picture, 96, shade(Grass, 6), shade(Grass, 3));
    // Later trees cover earlier ones, so 10 stands in front of 30 and 280 in front of 300.
    // Multiples of four become pines: -8, 132, 300 and 280.
    for (const int x : {-8, 30, 10, 132, 205, 300, 280}) {
        picture.stamp((x % 4 == 0 ? pine() : oak()).picture, x, 56 + noise(x, 0) % 6);
    }
    for (const Point at : {Point{8, 168}, {150, 176}, {172, 102}, {290, 172}}) {
        picture.stamp(flowers(at.x % 4 == 0 ? Sky : Red).picture, at.x, at.y);
    }
    return picture;
}

Canvas beach() {
    Canvas picture = daylight(70);
    picture.rect(0, 70, page_width, 40, gradient(Water, 70, 3, 104, 5.5));
    for (int x = 0; x < page_width; ++x) {
        // Stays within rows 96 to 104. The water above is painted down to row 109, so no gap opens
        // where the tide is low.
        const int tide = 100 + roundint(3 * std::sin(x / 19.0) + std::sin(x / 7.0));
        picture.rect(x, tide - 2, 1, 2, white);
        picture.rect(x, tide, 1, 110, gradient(Sand, 100, 4.5, 170, 6));
        // The glints lie in rows 72 to 91, above the highest foam, so the columns painted after
        // them do not cut them off.
        if (x % 7 == 0) picture.rect(x, 72 + noise(x, 3) / 5, 6, 1, shade(Water, 6));
    }
    strew(picture, 112, shade(Sand, 7), shade(Sand, 4));
    for (const Point at : {Point{12, 104}, {168, 172}, {296, 160}}) {
        picture.stamp(boulder().picture, at.x, at.y);
    }
    return picture;
}

Canvas cavern() {
    Canvas picture = blank_backdrop();
    picture.fill(gradient(Rock, 10, 0, 96, 2));
    draw_hills(picture, 96, 40, 2, gradient(Rock, 56, 3, 96, 1));
    picture.rect(0, 96, page_width, 104, [](int x, int y) {
        // A pool of light around (160, 140): the level is 5 there and drops by one for every 70
        // columns or 22 rows.
        return blend(Rock, 5 - std::hypot((x - 160) / 70.0, (y - 140) / 22.0), x, y);
    });
    strew(picture, 102, shade(Rock, 5), shade(Rock, 2));
    for (int x = 0; x < page_width; x += 17) {
        const Paint sides = [x](int px, int) { return shade(Rock, px < x ? 4 : 2); };
        picture.polygon({{x - 10, 0}, {x + 10, 0}, {x, 18 + noise(x, 5) / 2}}, sides);
        // As x grows in steps of 17, this holds for every third spike: 0, 51, 102 and so on. The
        // tip for 51 is on row 84 - 5 = 79.
        if (x % 3 == 0) picture.polygon({{x - 7, 99}, {x + 7, 99}, {x, 84 - x % 23}}, sides);
    }
    for (const Point at : {Point{20, 80}, {176, 76}, {190, 82}, {296, 84}, {6, 160}, {292, 168}}) {
        picture.stamp(crystals().picture, at.x, at.y);
    }
    return picture;
}

constexpr int shoreline = 138;
// Shared by the glow and the tower, which have to stay around the same point.
constexpr Point lamp{252, 80};

void draw_stars(Canvas& picture) {
    for (int i = 0; i < 130; ++i) {
        const int x = noise(i, 7) * page_width / 100 + i % 3;
        const int y = noise(i, 8);
        picture.put(x, y, shade(Blue, 5 + i % 3));
        // Six of the stars, 0, 22, 44, 66, 88 and 110, also get a cross.
        if (i % 22 != 0) continue;
        picture.stamp(pixel_art(".b. bwb .b.", {{'b', shade(Blue, 5)}, {'w', white}}), x, y);
    }
}

void draw_glow(Canvas& picture) {
    picture.fill([](int x, int y) {
        const double distance = std::hypot(x - lamp.x, y - lamp.y);
        // Falls by one level every 6.5 pixels and reaches zero about 49 pixels from the lamp.
        // Where the dither says no, clear leaves the sky and its stars as they are.
        const double level = 7.5 - distance / 6.5;
        return dither(level + 0.3, x, y) ? blend(Dawn, level, x, y) : clear;
    });
}

// The lake shows what is above it, broken up by ripples.
void draw_lake(Canvas& picture, Ramp ramp) {
    // Reads the picture while painting it. That works because the rows it reads are all above the
    // shoreline and the rows it writes are not; whatever is to be mirrored must be drawn before.
    picture.rect(0, shoreline, page_width, page_height - shoreline, [&](int x, int y) {
        const int depth = y - shoreline;
        const int sway = roundint(std::sin(y * 1.3) * (1 + depth / 14.0));
        // Makes dashes 14 pixels long, moved sideways from row to row. They take about 22 percent
        // of the water at the shore and 42 percent 40 rows further down.
        if (noise((x + 5 * y) / 14, y) < 22 + depth / 2) {
            return blend(ramp, 3 - depth / 30.0, x, y);
        }
        // Three rows of the view are squeezed into two of water: depth 0 shows row 137, depth 10
        // row 122. The clamp keeps the sway from fetching clear beyond the sides.
        return picture.at(clampint(x + sway, 0, page_width - 1), shoreline - 1 - depth * 3 / 2);
    });
}

void draw_village(Canvas& picture, Color windows) {
    const Color wall = shade(Night, 1);
    picture.polygon({{150, shoreline}, {190, 130}, {236, 122}, {320, 118}, {320, shoreline}},
                    shade(Night, 0));
    for (const Point at : {Point{178, 124}, {198, 119}, {220, 116}, {272, 113}, {296, 111}}) {
        picture.rect(at.x, at.y, 14, 10, wall);
        // The chimney comes before the roof, which then hides its foot.
        picture.rect(at.x + 10, at.y - 8, 2, 6, wall);
        picture.polygon({{at.x - 3, at.y + 1}, {at.x + 7, at.y - 8}, {at.x + 17, at.y + 1}},
                        shade(Night, 0));
        for (const int x : {3, 9}) picture.rect(at.x + x, at.y + 3, 2, 3, windows);
    }
}

void draw_tower(Canvas& picture, bool lit) {
    const auto [x, y] = lamp;
    const Color iron = shade(Night, 0);
    picture.polygon({{x - 6, y + 9}, {x + 6, y + 9}, {x + 10, y + 46}, {x - 10, y + 46}},
                    [](int px, int py) { return blend(Night, (lamp.x + 9 - px) / 6.0, px, py); });
    picture.rect(x - 7, y - 8, 14, 16, lit ? shade(Gold, 5) : shade(Night, 2));
    if (lit) picture.ball({x + 0.0, y + 1.0, 4.5, 6}, Gold, 6, 8);
    for (const int bar : {-8, 7}) picture.rect(x + bar, y - 8, 1, 16, iron);
    picture.rect(x - 11, y + 8, 22, 3, iron);
    picture.polygon({{x - 12, y - 7}, {x, y - 18}, {x + 12, y - 7}}, iron);
    picture.rect(x - 1, y - 22, 2, 5, iron);
}

void draw_near_bank(Canvas& picture) {
    picture.oval({10, 204, 90, 24}, ink);
    const Canvas tree = pine().picture;
    for (const Point at : {Point{-12, 112}, {22, 134}}) {
        picture.rect(at.x, at.y, 2 * tree.width(), 2 * tree.height(), [&](int x, int y) {
            // Halving the distance doubles the tree in size, and every visible pixel turns to ink.
            // Rows past 68 are dropped to shorten the trunk.
            return tree.at((x - at.x) / 2, (y - at.y) / 2) == clear || y - at.y > 68 ? clear : ink;
        });
    }
    picture.rect(14, 170, 8, 20, ink);
}

enum class Hour { Dusk, Dark, Sunrise };

// Paints from back to front: the glow covers stars, the hills cover the low sun, and the village
// and tower stand before both. The lake follows once all it mirrors is there, and the near bank
// comes last so that it has no reflection.
Canvas lakeside(Hour hour) {
    const bool lit = hour != Hour::Dark;
    const Ramp air = hour == Hour::Sunrise ? Dawn : Night;
    Canvas picture = blank_backdrop();
    picture.fill(gradient(air, 0, 0.5, shoreline - 15, lit ? 7 : 4));
    if (hour != Hour::Sunrise) draw_stars(picture);
    if (hour == Hour::Sunrise) picture.oval({120, 104, 15}, shade(Gold, 7));
    if (hour == Hour::Dusk) draw_glow(picture);
    draw_hills(picture, shoreline, 44, 3, gradient(Night, 94, lit ? 4 : 2, shoreline, lit ? 5 : 3));
    draw_hills(picture, shoreline, 20, 6, shade(Night, 2));
    draw_village(picture, lit ? shade(Gold, 5) : shade(Night, 3));
    draw_tower(picture, lit);
    draw_lake(picture, air);
    draw_near_bank(picture);
    return picture;
}

}  // namespace

void add_battle_backdrops(Game& game) {
    set_backdrop(game, backdrop::Meadow, meadow());
    set_backdrop(game, backdrop::Beach, beach());
    set_backdrop(game, backdrop::Cavern, cavern());
}

void add_story_backdrops(Game& game) {
    Canvas title = lakeside(Hour::Dusk);
    draw_heading(title, "LANTERN", 20, 28);
    draw_caption(title, game.font, "a five-minute quest", 114, 68);
    draw_caption(title, game.font, "Press Enter", page_width / 2, 182);
    set_backdrop(game, backdrop::Title, title);
    set_backdrop(game, backdrop::DarkLake, lakeside(Hour::Dark));

    Canvas sunrise = lakeside(Hour::Sunrise);
    // Stored before the heading is drawn: the call takes a copy, so this backdrop stays without
    // text while the next one has it.
    set_backdrop(game, backdrop::Sunrise, sunrise);
    draw_heading(sunrise, "THE END", 28, 28);
    set_backdrop(game, backdrop::TheEnd, sunrise);
}

}  // namespace quendral::sample
