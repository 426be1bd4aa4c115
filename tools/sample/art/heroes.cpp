// The heroes in battle, where they face left, and their weapons.
#include <array>
#include <cmath>

#include "sample/art/art.h"
#include "sample/art/costume.h"
#include "sample/ids.h"

namespace quendral::sample {
namespace {

// Letters are those of Costume::inks(), and dots stay clear. It has 15 columns and 12 rows, and
// draw_head() relies on that: the last row lies just above the neck.
constexpr std::string_view head = R"(
    ....hhhhhhh.h..
    ..hhiiihhhhhh..
    .hhiiihhhhhhhh.
    hhiihhhhhhhhhHh
    hhhhhhhhhhhhhH.
    .hHshhHshhhhHHH
    .hsssHssshhhHH.
    ..s#sss#sHhHHH.
    ..s#sss#ssSsHH.
    ..ssssssssSSH..
    ..SssSSsssSH...
    ...SsssssS.....)";
// Two rows laid over the open eyes, which are 2 pixels high. The first row wipes out their upper
// half with skin, the second draws flat lids.
constexpr std::string_view shut_eyes = "ssssssss ##sss##s";
// It starts at row 9 of the head and hangs 4 rows below it, over the chest. The two S in its
// second row fall on the mouth and keep it visible.
constexpr std::string_view beard = R"(
    .iiiiiiiih
    hiiiSSiiih
    hiiiiiiih.
    .hiiiiih..
    .hiiiih...
    ..hiih....
    ..hh......)";

// Joints in pixels of the hero's sprite. The front is the left, where the hero looks.
struct Pose {
    Point neck;
    Point hip;
    Point weapon_hand;
    Point other_hand;
    Point front_foot;
    Point back_foot;
    bool eyes_shut = false;
};

// poses() turns these into frames in this order and adds the fallen one as the eighth, so a pose
// put in between would shift the frames after it.
constexpr std::array<Pose, 7> upright_poses{{
    {{16, 21}, {16, 30}, {20, 29}, {10, 28}, {13, 37}, {19, 37}},       // standing
    {{15, 20}, {16, 29}, {15, 28}, {9, 25}, {10, 36}, {22, 37}},        // walking
    {{16, 21}, {16, 30}, raised_hand, {9, 25}, {11, 37}, {21, 37}},     // weapon raised
    {{13, 23}, {16, 31}, striking_hand, {21, 28}, {9, 37}, {24, 37}},   // striking
    {{16, 21}, {16, 30}, {6, 22}, {5, 16}, {12, 37}, {21, 37}, true},   // casting
    {{20, 22}, {16, 30}, {14, 26}, {9, 20}, {10, 35}, {18, 37}, true},  // hurt
    {{13, 27}, {18, 34}, {16, 35}, {8, 36}, {12, 37}, {25, 37}},        // weak
}};

// Turned on its side, this one lies on the ground.
constexpr Pose fallen_pose{{16, 22}, {17, 30}, {20, 30}, {13, 29}, {16, 37}, {19, 37}, true};

// The leg ends 2 pixels above the foot, where the boot begins. The sole reaches 3 pixels to the
// left of the foot but 1 to the right, which makes the toes point forward. It also takes the row
// below the foot, so feet at 37 stand on row 38.
void draw_leg(Canvas& frame, const Inks& inks, Point hip, Point foot) {
    frame.stroke({hip, {foot.x, foot.y - 2}}, inks.at('p'), {3, 3});
    frame.rect(foot.x - 1, foot.y - 2, 3, 3, inks.at('b'));
    frame.rect(foot.x - 3, foot.y, 5, 2, inks.at('b'));
}

void draw_arm(Canvas& frame, const Inks& inks, Point shoulder, Point hand, char sleeve) {
    frame.stroke({shoulder, hand}, inks.at(sleeve), {3, 3});
    frame.oval({hand.x + 0.5, hand.y + 0.5, 1.9}, inks.at('s'));
}

void draw_body(Canvas& frame, const Costume& costume, Point neck, Point hip) {
    const Inks inks = costume.inks();
    const bool robed = costume.headwear == Headwear::PointedHat;
    // The limit matters for a low hip: in the weak pose a robe would end at 34 + 6 = 40, below the
    // soles, and is cut to 38.
    const int hem = smaller(hip.y + (robed ? 6 : 3), 38);
    frame.polygon({{neck.x - 4, neck.y}, {neck.x + 5, neck.y}, {hip.x + 7, hem}, {hip.x - 6, hem}},
                  [&](int x, int) { return inks.at(x > hip.x + 2 ? 'C' : 'c'); });
    frame.rect(hip.x - 5, hip.y - 1, 11, 2, inks.at('b'));
    frame.rect(hip.x - 3, hip.y - 1, 2, 2, inks.at('y'));
    frame.stroke({{neck.x - 3, neck.y + 1}, {neck.x + 4, neck.y + 1}, {neck.x + 9, neck.y + 3}},
                 inks.at('y'), {2, 2});
}

void draw_head(Canvas& frame, const Costume& costume, const Pose& pose) {
    const Inks inks = costume.inks();
    const int x = pose.neck.x - 7;
    const int y = pose.neck.y - 12;
    // The head must come after the body, or the chest would cover the lower part of the beard.
    // Within the head, the eyelids and beard replace parts of the face, and the hat goes over the
    // hair.
    frame.stamp(pixel_art(head, inks), x, y);
    if (pose.eyes_shut) frame.stamp(pixel_art(shut_eyes, inks), x + 2, y + 7);
    if (costume.bearded) frame.stamp(pixel_art(beard, inks), x + 1, y + 9);
    if (costume.headwear != Headwear::PointedHat) return;
    frame.polygon({{x, y + 4},
                   {x + 5, y - 2},
                   {x + 13, y - 4},
                   {x + 20, y},
                   {x + 13, y - 1},
                   {x + 15, y + 4}},
                  inks.at('c'));
    frame.rect(x + 1, y + 2, 13, 1, inks.at('y'));
    frame.oval({x + 7.5, y + 4.0, 10.5, 1.5}, inks.at('d'));
}

// The order of painting is the depth: the far arm in the dark sleeve, then legs, body and head,
// and at last the near arm in the light sleeve, which passes in front of all of them.
Canvas figure(const Costume& costume, const Pose& pose) {
    const Inks inks = costume.inks();
    Canvas frame = blank_sprite(SpriteType::Hero);
    draw_arm(frame, inks, {pose.neck.x - 3, pose.neck.y + 3}, pose.other_hand, 'C');
    draw_leg(frame, inks, {pose.hip.x - 2, pose.hip.y}, pose.front_foot);
    draw_leg(frame, inks, {pose.hip.x + 2, pose.hip.y}, pose.back_foot);
    draw_body(frame, costume, pose.neck, pose.hip);
    draw_head(frame, costume, pose);
    draw_arm(frame, inks, {pose.neck.x + 2, pose.neck.y + 3}, pose.weapon_hand, 'd');
    return frame;
}

std::vector<Canvas> poses(Costume costume) {
    std::vector<Canvas> frames;
    frames.reserve(upright_poses.size() + 1);
    for (const Pose& pose : upright_poses) frames.push_back(figure(costume, pose).outlined());

    // Changes this function's own copy of the costume. draw_body() goes by the hat as well, so the
    // fallen figure also loses the long robe, but it keeps its beard.
    costume.headwear = Headwear::None;
    Canvas fallen = blank_sprite(SpriteType::Hero);
    // Turned before it is outlined, and moved 14 rows down to lie at the bottom. Stamping it on a
    // blank sprite gives this frame the same size as the others.
    fallen.stamp(figure(costume, fallen_pose).turned_right(), 0, 14);
    frames.push_back(fallen.outlined());
    return frames;
}

// Answers the point so many pixels along a weapon from its grip, and so many to the side.
using Axis = std::function<Point(int along, int aside)>;
using WeaponDrawing = std::function<void(Canvas& frame, const Axis& at)>;

std::vector<Canvas> swing(const WeaponDrawing& draw) {
    const auto held = [&](Point grip, double dx, double dy) {
        Canvas frame = blank_sprite(SpriteType::Weapon);
        // Turns weapon coordinates into pixels: {dx, dy} is the direction of the weapon and {-dy,
        // dx} its side. It refers to locals of held(), so a drawing may use it but must not keep
        // it.
        draw(frame, [&](int along, int aside) {
            return Point{grip.x + roundint(along * dx - aside * dy),
                         grip.y + roundint(along * dy + aside * dx)};
        });
        return frame.outlined();
    };
    // Both directions have length 1, so a weapon is equally long in both frames. Raised, it points
    // up to the right, and 10 along is 7 right and 7 up. Striking, it points straight left.
    return {held(raised_grip, std::sqrt(0.5), -std::sqrt(0.5)), held(striking_grip, -1, 0)};
}

// The steel stops at length - 1 while the thin white edge runs on to length + 1, which makes the
// point. The guard goes on last, across the foot of the blade.
WeaponDrawing blade(int length) {
    return [length](Canvas& frame, const Axis& at) {
        frame.stroke({at(-2, 0), at(2, 0)}, shade(Wood, 4), {2, 2});
        frame.stroke({at(3, 0), at(length - 1, 0)}, shade(Stone, 5), {3, 3});
        frame.stroke({at(3, 0), at(length + 1, 0)}, white);
        frame.stroke({at(3, -3), at(3, 3)}, shade(Gold, 4), {2, 2});
    };
}

void staff(Canvas& frame, const Axis& at) {
    frame.stroke({at(-3, 0), at(13, 0)}, shade(Wood, 5), {2, 2});
    const Point tip = at(15, 0);
    frame.ball({tip.x + 0.0, tip.y + 0.0, 3}, Teal, 4, 7);
}

}  // namespace

void add_hero_pictures(Game& game) {
    set_picture(game, SpriteType::Hero, hero::Wren, poses(wren_costume));
    set_picture(game, SpriteType::Hero, hero::Odo, poses(odo_costume));
}

void add_weapon_pictures(Game& game) {
    set_picture(game, SpriteType::Weapon, item::Knife, swing(blade(10)));
    set_picture(game, SpriteType::Weapon, item::Sword, swing(blade(17)));
    set_picture(game, SpriteType::Weapon, item::Staff, swing(staff));
}

}  // namespace quendral::sample
