// What attacks look like, in three frames each. Those that fly go left.
#include <cmath>
#include <numbers>

#include "sample/art/art.h"
#include "sample/ids.h"

namespace quendral::sample {
namespace {

// The middle of a target, whose feet are at the bottom of the picture.
constexpr Point centre{19, 31};

// Spoke 0 points straight up and the others follow clockwise. Spoke 1 of 4 at radius 8 is {27,
// 31}.
Point around(int spoke, int spokes, double radius) {
    const double angle = 2 * std::numbers::pi * spoke / spokes;
    return {centre.x + roundint(radius * std::sin(angle)),
            centre.y - roundint(radius * std::cos(angle))};
}

// Corners alternate between the two radii, starting with an outer one at the top, so a star of 7
// points has 14 corners.
std::vector<Point> star(int points, double outer, double inner) {
    std::vector<Point> corners;
    corners.reserve(2 * points);
    for (int i = 0; i < 2 * points; ++i) {
        corners.push_back(around(i, 2 * points, i % 2 == 0 ? outer : inner));
    }
    return corners;
}

void slash(Canvas& frame, int step) {
    // The tip runs down to the left, through {22, 30}, {13, 38} and {4, 46}, while the other
    // corners stay put. So the cut grows longer.
    const Point tip{22 - 9 * step, 30 + 8 * step};
    frame.polygon({{36, 12}, {19, 23}, tip, {23, 28}}, shade(Sky, 5));
    frame.stroke({{35, 13}, {21, 25}, tip}, white);
}

void bump(Canvas& frame, int step) {
    frame.polygon(star(7, 9 + 4 * step, 4 + step), shade(Gold, 5));
    frame.polygon(star(7, 9 - 2 * step, 3), white);
}

void fireball(Canvas& frame, int step) {
    // Goes from the far end of the tail to the head, so that larger puffs cover smaller ones. The
    // tail trails to the right, and its drift grows with the distance: none at puff 0, up to 4
    // pixels at puff 4.
    for (int puff = 4; puff >= 0; --puff) {
        const double drift = puff * (noise(puff, step) - 50) / 50.0;
        frame.oval({centre.x + 6.0 * puff, centre.y + drift, 9 - 1.6 * puff},
                   shade(Red, 5 - puff / 2));
    }
    frame.ball({centre.x + 0.0, centre.y + 0.0, 7.0 + step % 2, 7}, Gold, 4, 7);
}

void icicles(Canvas& frame, int step) {
    // Each icicle is two triangles sharing the edge above its tip. The bright side fades from 7 to
    // 5 while the dark one rises from 2 to 4.
    for (const Point tip : {Point{8, 40}, {30, 42}, {19, 49}}) {
        frame.polygon({tip, {tip.x - 5, tip.y - 22}, {tip.x, tip.y - 28}}, shade(Sky, 7 - step));
        frame.polygon({tip, {tip.x + 5, tip.y - 22}, {tip.x, tip.y - 28}}, shade(Sky, 2 + step));
    }
}

void sparkles(Canvas& frame, int step) {
    for (int i = 0; i < 7; ++i) {
        const Point at = around(i, 7, 7 + i % 2 * 7);
        const int y = at.y - 4 * step;
        // Arms run through lengths 1 to 3, out of phase with their neighbours, which makes the
        // sparkles twinkle as they rise 4 pixels a frame.
        const int arm = 1 + (i + step) % 3;
        frame.stroke({{at.x - arm, y}, {at.x + arm, y}}, shade(Grass, 7));
        frame.stroke({{at.x, y - arm}, {at.x, y + arm}}, shade(Grass, 7));
        frame.put(at.x, y, white);
    }
}

std::function<void(Canvas&, int)> motes(Ramp ramp) {
    // The ramp is captured by value, since the drawing runs after motes() has returned. A step
    // turns the ring by a third of the gap between motes, and the noise leaves out the step, so
    // that a mote keeps its distance from the centre.
    return [ramp](Canvas& frame, int step) {
        for (int i = 0; i < 9; ++i) {
            const Point at = around(3 * i + step, 27, 4 + noise(i, 0) / 8.0);
            frame.ball({at.x + 0.0, at.y + 0.0, 2.0 + (i + step) % 3}, ramp, 4, 7);
        }
    };
}

void set_effect(Game& game, int number, const std::function<void(Canvas&, int step)>& draw) {
    // The sprite's shape sets the number of frames, but the drawings are worked out for steps 0 to
    // 2. At step 5 the white star in bump() would have a radius of -1.
    std::vector frames(spriteshape(SpriteType::Attack).frames, blank_sprite(SpriteType::Attack));
    int step = 0;
    for (Canvas& frame : frames) draw(frame, step++);
    set_picture(game, SpriteType::Attack, number, frames);
}

}  // namespace

void add_effect_pictures(Game& game) {
    set_effect(game, effect::Slash, slash);
    set_effect(game, effect::Bump, bump);
    set_effect(game, effect::Fireball, fireball);
    set_effect(game, effect::Icicles, icicles);
    set_effect(game, effect::Sparkles, sparkles);
    set_effect(game, effect::Bubbles, motes(Water));
    set_effect(game, effect::Dust, motes(Violet));
}

}  // namespace quendral::sample
