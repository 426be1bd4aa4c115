// The enemies in battle, where they face right.
#include "sample/art/art.h"
#include "sample/ids.h"

namespace quendral::sample {
namespace {

// The point is the middle of the white. The pupil covers columns x and x + 1, right of the middle,
// so the creature looks the way it faces. Adding 0.0 makes doubles of the ints, which the braces
// of an Oval demand.
void draw_eye(Canvas& frame, int x, int y) {
    frame.oval({x + 0.0, y + 0.0, 2.4, 3}, white);
    frame.rect(x, y - 1, 2, 3, ink);
}

// For creatures drawn as their left half.
void complete(Canvas& half) {
    // The mirrored copy is complete before anything is stamped, so the picture is not read while
    // it changes. What must not be doubled or mirrored has to be drawn after this call.
    half.stamp(half.mirrored());
}

Canvas slime() {
    Canvas frame = blank_sprite(SpriteType::SmallEnemy);
    frame.ball({17, 29, 15.5, 4}, Dawn, 3, 5);
    frame.ball({7, 8, 2}, Dawn, 3, 6);
    // Painted over the puddle at its foot, so that the two run together without a seam.
    frame.ball({17, 21, 12, 11}, Dawn, 3, 6);
    frame.oval({10, 17, 2.5, 1.5}, white);
    draw_eye(frame, 17, 21);
    draw_eye(frame, 24, 21);
    frame.oval({21, 27.5, 2, 1.4}, shade(Dawn, 0));
    return frame;
}

Canvas toadstool() {
    Canvas frame = blank_sprite(SpriteType::SmallEnemy);
    frame.ball({11, 31, 4, 2}, Sand, 4, 5);
    frame.ball({23, 31, 4, 2}, Sand, 4, 5);
    frame.ball({17, 23, 8, 9}, Sand, 4, 7);
    frame.oval({17, 15, 14, 3}, shade(Sand, 2));
    // The canvas is only 15 rows high, which cuts the ball off below its centre at row 14 and
    // leaves a dome with a flat rim. The dark gills, reaching down to about row 18, show beneath
    // it.
    Canvas cap(frame.width(), 15);
    cap.ball({17, 14, 15.5, 12}, Red, 2, 5);
    for (const Oval spot : {Oval{10, 8, 3, 2}, {20, 6, 2.5, 2}, {26, 11, 2}, {16, 12, 2, 1.5}}) {
        cap.oval(spot, shade(Sand, 7));
    }
    frame.stamp(cap);
    frame.stamp(pixel_art("#.....# ##...## ##...## ....... ..###.. .#...#.", {{'#', ink}}), 15, 20);
    return frame;
}

Canvas wasp() {
    Canvas frame = blank_sprite(SpriteType::SmallEnemy);
    frame.ball({11, 8, 7, 4}, Sky, 4, 6);
    frame.ball({17, 7, 3.5, 6}, Sky, 5, 7);
    frame.polygon({{5, 24}, {10, 27}, {8, 33}}, shade(Stone, 6));
    frame.oval({10, 21, 8, 6.5}, [](int x, int y) {
        // Slanting stripes, 3 pixels wide: at row 21, column 10 gives 19 / 3 = 6, which is gold,
        // and column 13 gives 22 / 3 = 7, which is dark. The 30 keeps the sum positive all over
        // the oval, as division would otherwise round towards zero and widen a stripe.
        return (x - y + 30) / 3 % 2 == 0 ? shade(Gold, y < 22 ? 5 : 4) : shade(Wood, 1);
    });
    for (const int x : {17, 20, 23}) frame.stroke({{x, 18}, {x + 1, 23}, {x, 26}}, shade(Wood, 1));
    frame.ball({19, 16, 5}, Wood, 2, 4);
    frame.stroke({{26, 10}, {28, 5}, {31, 4}}, shade(Wood, 1));
    frame.ball({26, 14, 5}, Gold, 3, 5);
    frame.oval({28, 13.5, 2, 2.6}, shade(Red, 3));
    return frame;
}

Canvas bat() {
    Canvas frame = blank_sprite(SpriteType::SmallEnemy);
    frame.polygon({{15, 14}, {7, 5}, {1, 11}, {1, 23}, {5, 18}, {8, 24}, {11, 19}, {15, 24}},
                  shade(Violet, 4));
    for (const Point tip : {Point{1, 21}, {8, 22}, {14, 14}}) {
        frame.stroke({{7, 6}, tip}, shade(Violet, 6));
    }
    frame.polygon({{12, 14}, {12, 6}, {17, 12}}, shade(Stone, 4));
    complete(frame);
    // The body comes after the mirroring and hides where the two wings meet.
    frame.ball({17, 18, 5.5, 7.5}, Stone, 2, 5);
    for (const int x : {14, 19}) {
        frame.rect(x, 15, 2, 2, shade(Gold, 6));
        frame.rect(x + 1, 19, 1, 3, white);
    }
    return frame;
}

Canvas wisp() {
    Canvas frame = blank_sprite(SpriteType::SmallEnemy);
    frame.polygon({{8, 22}, {5, 8}, {12, 13}, {15, 1}, {21, 11}, {25, 6}, {27, 22}},
                  shade(Teal, 4));
    // The same shade as the flame above, so both make one shape: tongues on top and a round base.
    frame.oval({17.5, 22, 10}, shade(Teal, 4));
    frame.polygon({{11, 22}, {16, 8}, {24, 22}}, shade(Teal, 6));
    frame.ball({18, 23, 7.5}, Teal, 5, 7);
    for (const double x : {17.0, 22.0}) frame.oval({x, 21.5, 1.4, 2.6}, ink);
    frame.oval({19.5, 27, 1.5}, ink);
    return frame;
}

Canvas crab() {
    Canvas frame = blank_sprite(SpriteType::MediumEnemy);
    // The legs fan out: knees at {5, 36}, {9, 38} and {13, 40}, feet 4 pixels apart on row 47. The
    // shell, drawn later, covers where they join.
    for (const int leg : {0, 4, 8}) {
        frame.stroke({{18, 37}, {5 + leg, 36 + leg / 2}, {3 + leg, 47}}, shade(Red, 3), {2, 2});
    }
    frame.stroke({{15, 33}, {7, 28}, {8, 20}}, shade(Red, 3), {4, 4});
    frame.ball({9, 18, 7.5, 6}, Red, 3, 6);
    frame.polygon({{1, 17}, {3, 7}, {9, 3}, {7, 15}}, shade(Red, 5));
    frame.polygon({{11, 15}, {12, 6}, {16, 11}, {16, 18}}, shade(Red, 4));
    frame.rect(20, 20, 2, 8, shade(Red, 3));
    complete(frame);
    frame.ball({25, 35, 15, 9.5}, Red, 2, 6);
    // Drawn after the mirroring, so that both pupils sit on the right. Mirrored eyes would squint.
    for (const int x : {21, 29}) draw_eye(frame, x, 20);
    frame.stroke({{20, 39}, {23, 37}, {29, 37}, {32, 39}}, ink);
    for (const Oval barnacle : {Oval{17, 31, 2}, {21, 29, 1.4}, {34, 32, 1.6}}) {
        frame.ball(barnacle, Sand, 5, 7);
    }
    return frame;
}

void draw_eyespot(Canvas& frame, double x, double y, double radius) {
    frame.oval({x, y, radius}, shade(Violet, 2));
    frame.oval({x, y, radius - 1.5}, shade(Gold, 4));
    frame.oval({x, y, radius - 3.5}, ink);
}

Canvas moth() {
    const Paint wing = [](int x, int y) {
        // The wings grow lighter away from the body. At {40, 40} the level is 2, and at {2, 7} it
        // is 2 + (38 + 16) / 14.0, about 5.9, so most pixels there take shade 6 and the rest 5.
        return blend(Violet, 2 + (magnitude(40 - x) + magnitude(40 - y) / 2) / 14.0, x, y);
    };
    Canvas frame = blank_sprite(SpriteType::LargeEnemy);
    frame.polygon({{38, 40}, {14, 44}, {8, 55}, {13, 66}, {10, 78}, {22, 69}, {32, 64}}, wing);
    draw_eyespot(frame, 20, 56, 5.5);
    // The forewing has a canvas to itself, so that its own outline parts it from the hindwing. The
    // outline of the finished moth could not do that, as the two overlap.
    Canvas forewing = blank_sprite(SpriteType::LargeEnemy);
    forewing.polygon({{39, 30}, {24, 13}, {10, 6}, {2, 7}, {2, 22}, {7, 37}, {16, 45}, {39, 44}},
                     wing);
    for (const Point tip : {Point{4, 9}, {7, 35}, {17, 43}}) {
        forewing.stroke({{37, 37}, tip}, shade(Violet, 2));
    }
    forewing.stroke({{3, 8}, {3, 22}, {8, 36}, {16, 43}}, shade(Violet, 7), {2, 1});
    draw_eyespot(forewing, 17, 26, 7.5);
    frame.stamp(forewing.outlined());
    frame.stroke({{38, 20}, {35, 10}, {29, 3}}, shade(Stone, 6));
    // The bars of a feathered antenna. They shift from column 28 at the top to column 34 at row
    // 12, following the stroke beneath them.
    for (int y = 4; y < 14; y += 2) frame.rect(26 + y * 2 / 3, y, 6, 1, shade(Stone, 5));
    complete(frame);

    // The stolen flame glows through its belly.
    frame.ball({40, 55, 7, 15}, Gold, 3, 6);
    for (int y = 50; y < 68; y += 4) frame.rect(36, y, 8, 1, shade(Gold, 3));
    frame.ball({40, 36, 9, 10}, Stone, 4, 6);
    frame.ball({40, 24, 7, 6}, Stone, 4, 6);
    for (const double x : {36.5, 43.5}) frame.oval({x, 24.5, 2.4, 3}, shade(Red, 4));
    return frame;
}

}  // namespace

// Outlines are made last, around the finished creature, so that no ink runs between the shapes it
// is built from. The type given here should be the one whose blank sprite the drawing started
// with.
void add_enemy_pictures(Game& game) {
    using enum SpriteType;
    set_picture(game, SmallEnemy, enemy::Slime, {slime().outlined()});
    set_picture(game, SmallEnemy, enemy::Toadstool, {toadstool().outlined()});
    set_picture(game, SmallEnemy, enemy::Wasp, {wasp().outlined()});
    set_picture(game, SmallEnemy, enemy::Bat, {bat().outlined()});
    set_picture(game, SmallEnemy, enemy::Wisp, {wisp().outlined()});
    set_picture(game, MediumEnemy, enemy::Crab, {crab().outlined()});
    set_picture(game, LargeEnemy, enemy::Moth, {moth().outlined()});
}

}  // namespace quendral::sample
