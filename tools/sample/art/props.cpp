/*
 * Paints the things that stand on a map, from furniture to a house and a crag. Every function
 * starts with an empty canvas and lays shapes over each other, so what is painted later is nearer
 * to the eye. Most then pass the canvas through grounded(), which adds outline and shadow, while
 * flat pieces, furniture against a wall and buildings do without the shadow. Patterns come from
 * noise() and from pixel positions, so a prop looks the same at each call.
 */
#include "sample/art/props.h"

#include <array>

#include "sample/art/textures.h"

namespace quendral::sample {
namespace {

// Outlines a picture and stands it on a patch of shadow.
Canvas grounded(const Canvas& picture, double shadow_radius, Color outline = ink) {
    Canvas result(picture.width(), picture.height());
    // The shadow goes under the picture and gets no outline, since the picture is outlined by
    // itself. For 20 by 20 pixels it is centred at {11, 16.5} and just reaches the lower edge.
    // Every other pixel is clear, which lets the ground show through.
    result.oval({picture.width() / 2.0 + 1, picture.height() - 3.5, shadow_radius, 3.5},
                [](int x, int y) { return (x + y) % 2 == 0 ? shade(Leaf, 0) : clear; });
    result.stamp(picture.outlined(outline));
    return result;
}

void draw_foliage(Canvas& picture, Oval clump, int light) {
    Canvas leaves(picture.width(), picture.height());
    // The light must be at least 4. Dappling takes 1 off a colour, and with a light of 3 the
    // darkest leaf would be level 0, from which that leads into the Grass ramp.
    leaves.ball(clump, Leaf, light - 3, light);
    picture.fill([&](int x, int y) {
        const bool dappled = noise(x / 2, y) < 18;
        // Clear is tested first, because clear - 1 is no colour. About 18 in 100 spots, each 2
        // pixels wide, come out one shade darker.
        return dappled && leaves.at(x, y) != clear ? leaves.at(x, y) - 1 : leaves.at(x, y);
    });
}

void draw_window(Canvas& picture, int x, int y) {
    picture.rect(x, y, 14, 13, shade(Wood, 2));
    // The light falls across the pane: the upper left corner has offsets adding up to 2 and is
    // bright, the lower right one has 23 and is dark.
    picture.rect(x + 1, y + 1, 12, 11,
                 [&](int px, int py) { return shade(Sky, px - x + py - y < 11 ? 5 : 2); });
    picture.rect(x + 6, y, 2, 13, shade(Wood, 2));
    picture.rect(x, y + 6, 14, 1, shade(Wood, 2));
    picture.rect(x - 1, y + 13, 16, 3, shade(Wood, 4));
    // Every third pixel is a blossom, and the doubled row shifts the second row against the first.
    picture.rect(x, y + 11, 14, 2, [&](int px, int py) {
        return (px + 2 * py) % 3 == 0 ? shade(Red, 5) : shade(Leaf, 5);
    });
}

void draw_house_front(Canvas& picture) {
    // The rows above 51 are in the shade of the eaves. house() lays the roof over the topmost of
    // them.
    picture.rect(4, 44, 92, 34, [](int, int y) { return shade(Sand, y < 51 ? 4 : 7); });
    picture.rect(4, 72, 92, 7, masonry(Stone, 4));
    for (const int x : {4, 35, 62, 93}) picture.rect(x, 44, 3, 28, shade(Wood, 3));
    draw_window(picture, 14, 53);
    draw_window(picture, 72, 53);
    // The dark arch is 2 pixels larger on its sides and top than the boards painted over it, and
    // what remains visible is the door frame.
    picture.oval({50, 61, 9, 8}, shade(Wood, 1));
    picture.rect(41, 61, 18, 18, shade(Wood, 1));
    const Paint boards = [](int x, int) { return shade(Wood, x % 4 == 2 ? 3 : 4); };
    picture.oval({50, 61, 7, 6}, boards);
    picture.rect(43, 61, 14, 17, boards);
    picture.rect(53, 67, 2, 2, shade(Gold, 5));
}

Paint shingles(Ramp ramp) {
    return [ramp](int x, int y) {
        // Every second course is shifted by half a shingle: seams are at x = 0, 10, 20 on row 12,
        // but at 5, 15, 25 on row 17. The last row of a course is dark, as the edge that overlaps
        // the next.
        const int across = (x + y / 5 % 2 * 5) % 10;
        if (y % 5 == 4 || (across == 0 && y % 5 > 0)) return shade(ramp, 2);
        return shade(ramp, y % 5 == 0 ? 3 : 4);
    };
}

}  // namespace

Prop oak() {
    Canvas tree(34, 40);
    tree.polygon({{14, 24}, {20, 24}, {20, 35}, {23, 38}, {11, 38}, {14, 35}},
                 [](int x, int y) { return shade(Wood, x > 17 || y < 31 ? 2 : 4); });
    // The clumps go from the darkest at the bottom to the brightest at the top, each covering part
    // of the one before.
    draw_foliage(tree, {17, 21, 11, 8}, 4);
    draw_foliage(tree, {25, 17, 8}, 5);
    draw_foliage(tree, {9, 17, 8}, 6);
    draw_foliage(tree, {17, 10, 10, 9}, 7);
    return {grounded(tree, 11, shade(Leaf, 0))};
}

Prop pine() {
    Canvas tree(30, 40);
    tree.rect(13, 30, 4, 8, shade(Wood, 2));
    // The lowest tier comes first, so that the upper ones hang over it. Tier 2 spans rows 15 to 34
    // and reaches 14 pixels to either side, tier 0 rows 1 to 16 and 8 pixels.
    for (const int tier : {2, 1, 0}) {
        const int top = 1 + 7 * tier;
        const int hem = 14 + 9 * tier;
        const int reach = 8 + 3 * tier;
        tree.polygon({{15, top}, {15 + reach, hem}, {15, hem + 2}, {15 - reach, hem}},
                     [&](int x, int y) {
                         // Light comes from the left: column 1 gets 4 + 2 = 6 and column 29 gets 4
                         // - 4 = 0, before the noise adds its 1. The dark hem starts one row
                         // higher in odd columns, which makes it look like needles.
                         const int light = 4 - (x - 11) / 4 + (noise(x, y / 2) < 20 ? 1 : 0);
                         return shade(Leaf, y >= hem - x % 2 ? 1 : light);
                     });
    }
    return {grounded(tree, 11, shade(Leaf, 0))};
}

Prop bush() {
    Canvas picture(20, 20);
    draw_foliage(picture, {10, 11, 8.5, 7}, 6);
    for (const Point berry : {Point{6, 9}, {12, 7}, {13, 12}, {8, 14}}) {
        picture.rect(berry.x, berry.y, 2, 1, shade(Red, 5));
    }
    return {grounded(picture, 9, shade(Leaf, 0))};
}

Prop flowers(Ramp petals) {
    // Red stops at level 5, because its level 7 is a pale pink. The flowers get neither outline
    // nor shadow, and being not solid is named explicitly.
    const Canvas flower =
        pixel_art(".p. pyp .p. .g. gg.", {{'p', shade(petals, petals == Red ? 5 : 7)},
                                          {'y', shade(Gold, 5)},
                                          {'g', shade(Grass, 2)}});
    Canvas picture(20, 20);
    for (const Point at : {Point{2, 3}, {12, 1}, {7, 9}, {15, 11}, {2, 14}}) {
        picture.stamp(flower, at.x, at.y);
    }
    return {.picture = picture, .solid = false};
}

Prop boulder() {
    Canvas picture(20, 20);
    picture.ball({9, 11, 7.5, 6.5}, Stone, 2, 6);
    picture.ball({15, 15, 3.5, 3}, Stone, 2, 5);
    picture.stroke({{9, 7}, {8, 10}, {10, 13}}, shade(Stone, 3));
    return {grounded(picture, 9)};
}

Prop crystals() {
    Canvas picture(20, 26);
    for (const Point tip : {Point{10, 1}, {4, 10}, {15, 13}}) {
        // The feet lie halfway between tip and middle, so tips at 10, 4 and 15 stand on 10, 7 and
        // 12 and the crystals spread like a fan. A light and a dark facet share the edge from tip
        // to foot.
        const int foot = (tip.x + 10) / 2;
        picture.polygon({tip, {tip.x - 3, tip.y + 5}, {foot - 3, 23}, {foot, 24}}, shade(Teal, 6));
        picture.polygon({tip, {tip.x + 4, tip.y + 5}, {foot + 3, 23}, {foot, 24}}, shade(Teal, 4));
    }
    return {grounded(picture, 9)};
}

Prop fence() {
    Canvas picture(20, 20);
    // The rails run from edge to edge, so that fences side by side join up.
    for (const int y : {7, 12}) picture.rect(0, y, 20, 2, shade(Wood, 5));
    picture.rect(8, 3, 4, 15, [](int x, int) { return shade(Wood, x < 11 ? 6 : 4); });
    return {grounded(picture, 4, shade(Wood, 1))};
}

Prop signpost() {
    Canvas picture(20, 20);
    picture.rect(9, 10, 2, 8, shade(Wood, 3));
    picture.rect(2, 2, 16, 9, shade(Wood, 6));
    for (const int y : {4, 7}) picture.rect(4, y, 16 - y, 1, shade(Wood, 2));
    return {grounded(picture, 5)};
}

Prop barrel() {
    Canvas picture(20, 20);
    // The staves darken from level 6 at the left to 2 at the right, which makes the barrel look
    // round; rows 9 and 15 are its hoops.
    picture.polygon({{4, 4}, {16, 4}, {17, 11}, {15, 18}, {5, 18}, {3, 11}}, [](int x, int y) {
        return y == 9 || y == 15 ? shade(Stone, 3) : shade(Wood, 6 - x / 4);
    });
    picture.oval({10, 4, 6, 2.6}, shade(Wood, 6));
    picture.oval({10, 4, 4.5, 1.5}, shade(Wood, 3));
    return {grounded(picture, 8)};
}

Prop counter() {
    Canvas picture(20, 20);
    picture.rect(0, 2, 20, 8, shade(Wood, 7));
    picture.rect(0, 10, 20, 9, shade(Wood, 2));
    picture.rect(2, 12, 16, 5, shade(Wood, 3));
    return {picture.outlined()};
}

Prop table() {
    Canvas picture(20, 20);
    for (const int x : {4, 14}) picture.rect(x, 11, 2, 7, shade(Wood, 2));
    picture.oval({10, 9, 9, 5}, shade(Wood, 3));
    picture.oval({10, 8, 9, 4.5}, shade(Wood, 7));
    picture.rect(9, 4, 2, 5, white);
    picture.rect(9, 2, 2, 2, shade(Gold, 4));
    return {grounded(picture, 8)};
}

Prop bed() {
    Canvas picture(20, 40);
    picture.rect(1, 3, 18, 35, shade(Wood, 3));
    picture.rect(2, 8, 16, 11, shade(Stone, 6));
    picture.oval({10, 12, 6, 3}, white);
    picture.rect(2, 19, 16, 16, [](int x, int y) { return shade(Blue, 4 + (x / 4 + y / 4) % 2); });
    return {picture.outlined(), {1, 2}};
}

Prop shelf() {
    Canvas picture(20, 34);
    picture.rect(1, 1, 18, 31, shade(Wood, 4));
    for (const int y : {4, 13, 22}) {
        picture.rect(3, y, 14, 7, shade(Wood, 1));
        for (const int x : {4, 8, 13}) {
            // The noise depends on the bottle's place alone, so the mix of colours looks random
            // but stays the same.
            const Ramp glass = std::array{Red, Teal, Gold, Violet}[noise(x, y) % 4];
            picture.rect(x, y + 3, 3, 4, shade(glass, 5));
            picture.rect(x + 1, y + 1, 1, 2, shade(Stone, 6));
        }
    }
    return {picture.outlined()};
}

Prop hearth() {
    Canvas picture(40, 40);
    picture.rect(8, 1, 24, 14, masonry(Stone, 4));
    picture.rect(3, 15, 34, 22, masonry(Stone, 5));
    picture.rect(1, 13, 38, 3, shade(Wood, 4));
    picture.oval({20, 28, 10, 8}, ink);
    picture.rect(10, 28, 20, 9, ink);
    // The flame is darkest at its tip, about level 1.9 on row 22, and nearly white at its base,
    // about 6.9 on row 35. The log is painted over its foot.
    picture.polygon({{13, 35}, {14, 27}, {17, 30}, {20, 22}, {23, 29}, {26, 26}, {27, 35}},
                    [](int x, int y) { return blend(Gold, (y - 17) / 2.6, x, y); });
    picture.rect(12, 35, 16, 2, shade(Wood, 3));
    return {picture.outlined()};
}

Prop lantern_tower() {
    Canvas picture(28, 60);
    picture.polygon({{8, 26}, {20, 26}, {22, 54}, {6, 54}}, masonry(Stone, 5));
    picture.rect(4, 53, 20, 5, masonry(Stone, 4));
    picture.rect(4, 24, 20, 3, shade(Gold, 3));
    // Glints are 2 pixels wide and return every 11 along the diagonal. The bars come afterwards,
    // so that they stand before the glass.
    picture.rect(7, 11, 14, 13,
                 [](int x, int y) { return shade(Night, (x + y) % 11 < 2 ? 6 : 3); });
    for (const int x : {6, 13, 20}) picture.rect(x, 11, 2, 13, shade(Gold, 3));
    picture.polygon({{2, 12}, {14, 2}, {26, 12}},
                    [](int x, int) { return shade(Teal, x < 14 ? 4 : 3); });
    picture.rect(13, 1, 2, 3, shade(Gold, 5));
    return {grounded(picture, 13)};
}

Prop house(Ramp roof) {
    Canvas picture(100, 80);
    draw_house_front(picture);
    // The roof has to follow the front, whose walls reach up beneath it, and the chimney has to
    // follow the roof, as its foot stands on the shingles.
    picture.polygon({{9, 12}, {91, 12}, {99, 47}, {1, 47}}, shingles(roof));
    picture.rect(9, 11, 82, 2, shade(roof, 5));
    picture.rect(1, 46, 98, 2, shade(roof, 1));
    picture.rect(68, 4, 10, 15, masonry(Stone, 5));
    picture.rect(67, 2, 12, 3, shade(Stone, 3));
    return {picture.outlined(), {5, 3}};
}

Prop crag() {
    Canvas picture(100, 80);
    for (const Oval stone : {Oval{46, 26, 20, 24},
                             {68, 38, 19, 22},
                             {27, 44, 19, 22},
                             {50, 57, 26, 24},
                             {83, 63, 16},
                             {16, 66, 15, 13}}) {
        // Each stone gets its own canvas and outline, so that lines part it from the stones behind
        // it.
        Canvas lump(100, 79);
        lump.ball(stone, Stone, 2, 5);
        lump.oval(stone, [&](int x, int y) {
            // Grass covers the top of a stone, with an edge that varies by up to 3 rows: on the
            // first one it ends between rows 9 and 12.
            if (y < stone.y - stone.radius_y * 0.7 + noise(x / 2, 0) % 4) return shade(Grass, 4);
            // Reads the colour the ball has left at this very pixel. The ball uses no level below
            // 2, so a patch one darker is still Stone.
            return noise(x / 4, y / 2) < 14 ? lump.at(x, y) - 1 : clear;
        });
        picture.stamp(lump.outlined(shade(Stone, 0)));
    }
    // The entrance is a pale rim and a dark hole, both centred near the lower edge. Their lower
    // halves fall outside, which leaves an arch.
    picture.oval({50, 78, 13, 24}, shade(Stone, 1));
    picture.oval({50, 79, 10, 22}, ink);
    return {picture, {5, 3}};
}

}  // namespace quendral::sample
