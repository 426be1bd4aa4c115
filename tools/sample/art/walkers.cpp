// The pictures that walk about the maps: people, animals, the boat and chests.
#include "sample/art/art.h"
#include "sample/art/costume.h"
#include "sample/ids.h"

namespace quendral::sample {
namespace {

// Back, side and front, next to each other.
constexpr std::string_view figure = R"(
    ...hhhhhh......hhhhhh......hhhhhh...
    ..hiihhhhh....hiihhhhh....hiihhhhh..
    .hiihhhhhhH..hiihhhhhhh..hiihhhhhhH.
    .hihhhhhhhH..hhhhhhhhhh..hhhhhhhhhH.
    .hhhhhhhhhH..hhhhhHshsh..hhHshhsHhH.
    .hhhhhhhhHH..HhhhHssss...hHssssssHH.
    .HhhhhhhhHH..HhhSsss#s...Hss#ss#ssH.
    ..HhHhhHHH...HHhSsss#ss...ss#ss#ss..
    ..SHHHHHHS....HHssssss....SssssssS..
    ...SSSSSS.......Sssss......SssssS...
    ..cyyyyyyC....yyyyyyy.....cyyyyyyC..
    .dcccyyccCC..yyCdccc.....dcccyyccCC.
    .cCcccyccCC....CdcCc.....cCccccccCC.
    .sCbbbbbbCs....bssbb.....sCbbyybbCs.
    ..cccccccC.....Cccccc.....cccccccC..)";
// In the back and front views one foot hangs a row lower than the other, and second_step lowers
// the opposite foot, so swapping the two makes a walk. Both must keep the three-view layout of the
// figure, 36 columns wide, because person cuts them in the same way.
constexpr std::string_view first_step = R"(
    ...pp..pp.......pppp.......pp..pp...
    ...bb..bb.......bbb........bb..bb...
    ...bb...........bbbb.......bb.......)";
constexpr std::string_view second_step = R"(
    ...pp..pp......pp..pp......pp..pp...
    ...bb..bb.....bb....bb.....bb..bb...
    .......bb.....bbb...bbb........bb...)";
// The first 12 columns are blank, so a beard does not show from behind.
constexpr std::string_view beard = R"(
    ...................iii....hiiSSiih..
    .................hiiii....hiiiiiih..
    ..................hiii.....hiiiih...
    ...................hi.......hiih....)";
// The width of one view in the art above. View number times this width is the column at which a
// view starts.
constexpr int figure_width = 12;

// The order is that of the drawings from left to right, and set_walker also casts a direction's
// ordinal to it. Reordering these, the art or the directions alone would show people from the
// wrong side.
enum View { Back, Side, Front };
using Drawing = std::function<Canvas(View view, bool stepping)>;

// Calls the drawing twice for each direction, first not stepping and then stepping, and stores the
// frames in that order. Left has no art of its own: it is the side view mirrored, so side views
// must be drawn facing right. The outline is added here, so drawings should come without one.
void set_walker(Game& game, int number, const Drawing& draw) {
    std::vector<Canvas> frames;
    for (const Direction direction : all_directions) {
        const bool left = direction == Direction::Left;
        for (const bool stepping : {false, true}) {
            const Canvas frame = draw(left ? Side : View(ordinal(direction)), stepping).outlined();
            frames.push_back(left ? frame.mirrored() : frame);
        }
    }
    set_picture(game, SpriteType::Walker, number, frames);
}

// For what looks the same from every side.
void set_thing(Game& game, int number, const Canvas& first, const Canvas& second) {
    // Capturing by reference is enough, because set_walker makes its calls before it returns and
    // does not keep the drawing.
    set_walker(game, number, [&](View, bool stepping) {
        const Canvas& picture = stepping ? second : first;
        Canvas frame = blank_sprite(SpriteType::Walker);
        // Centres the picture across the tile and leaves one free row beneath it. A picture 14
        // high starts at row tile_size - 15.
        frame.stamp(picture, (tile_size - picture.width()) / 2, tile_size - 1 - picture.height());
        return frame;
    });
}

// The hat takes no account of the view, so one shape has to suit back, side and front. The figure
// fills columns 4 to 15, and the pointed hat's brim runs from 2 to 17, two pixels past it on both
// sides.
void put_on_headwear(Canvas& frame, const Costume& costume) {
    switch (costume.headwear) {
        case Headwear::None: break;
        case Headwear::PointedHat:
            frame.polygon({{4, 5}, {6, 1}, {14, 1}, {16, 5}}, shade(costume.clothes, 4));
            frame.rect(3, 1, 4, 1, shade(costume.clothes, 4));
            frame.rect(5, 4, 10, 1, shade(costume.scarf, 5));
            frame.rect(2, 5, 16, 1, shade(costume.clothes, 5));
            break;
        case Headwear::StrawHat:
            frame.rect(6, 1, 8, 3, shade(Sand, 6));
            frame.oval({10, 5, 8, 1.5}, shade(Sand, 5));
            break;
        case Headwear::Helmet:
            frame.ball({10, 4, 5.4, 3.2}, Stone, 4, 6);
            frame.rect(4, 5, 12, 1, shade(Stone, 2));
            frame.rect(9, 1, 2, 3, shade(costume.scarf, 5));
            break;
    }
}

// The costume is captured by value, since callers pass temporaries that are gone by the time the
// drawing is called.
Drawing person(const Costume& costume) {
    return [costume](View view, bool stepping) {
        Canvas frame = blank_sprite(SpriteType::Walker);
        const auto stamp = [&](std::string_view views, int top) {
            const Canvas art = pixel_art(views, costume.inks());
            // Cuts out one view: Front is 2, so it takes columns 24 to 35.
            frame.stamp(art.cut(view * figure_width, 0, figure_width, art.height()), 4, top);
        };
        // The layers go from the bottom up. The body's 15 rows fill rows 1 to 15 and the legs
        // follow from row 16; the beard then covers the chin from row 9, and the hat covers the
        // hair. Changing the body's height means moving the legs too.
        stamp(figure, 1);
        stamp(stepping ? second_step : first_step, 16);
        if (costume.bearded) stamp(beard, 9);
        put_on_headwear(frame, costume);
        return frame;
    };
}

// Ignores the view, so the hen is seen from the side whichever way it walks; set_walker still
// mirrors it for left.
Canvas hen(View /*view*/, bool stepping) {
    const Inks inks{{'#', ink},
                    {'w', white},
                    {'W', shade(Stone, 6)},
                    {'r', shade(Red, 4)},
                    {'y', shade(Gold, 4)}};
    Canvas frame = blank_sprite(SpriteType::Walker);
    frame.stamp(pixel_art(R"(
        .......rr...
        .......www..
        w......w#wyy
        ww.....wwr..
        wwwwwwwwww..
        WwwWwwwwww..
        .WwwWWWwww..
        ..WWwwwwW...
        ...WWWWW....)",
                          inks),
                4, 8);
    // The body ends at row 16, so the legs go on rows 17 and 18. The space in the text parts the
    // two rows of pixels.
    frame.stamp(pixel_art(stepping ? "y..y. yy.yy" : ".yy.. .yyy.", inks), 7, 17);
    return frame;
}

// It lies low, so that whoever rows shows above it.
Canvas boat(View view, bool stepping) {
    Canvas frame = blank_sprite(SpriteType::Walker);
    // Seen from the side the boat is longer: its top edge spans columns 1 to 19, against 3 to 17
    // from the front or back.
    const int reach = view == Side ? 9 : 7;
    const Paint planks = [](int, int y) { return shade(Wood, y % 2 == 0 ? 4 : 5); };
    frame.polygon({{10 - reach, 12}, {10 + reach, 12}, {7 + reach, 19}, {12 - reach, 19}}, planks);
    // The darker, smaller oval on top leaves a light rim around the hollow. Adding 0.0 makes reach
    // a double, as a braced list does not let an int variable narrow to one.
    frame.oval({10, 13, reach + 0.0, 2.4}, shade(Wood, 7));
    frame.oval({10, 12.6, reach - 2.0, 1.4}, shade(Wood, 2));
    const int blade = stepping ? 18 : 16;
    if (view == Side) {
        // From the side one oar is drawn, and its lower end swings between columns 13 and 6. In
        // the other views two oars dip from row 16 to 18.
        frame.stroke({{11, 13}, {stepping ? 6 : 13, 18}}, shade(Sand, 7), {2, 1});
    } else {
        frame.stroke({{5, 13}, {1, blade}}, shade(Sand, 7));
        frame.stroke({{14, 13}, {18, blade}}, shade(Sand, 7));
    }
    return frame;
}

// Both states share a canvas size, so the chest stays in place when its picture is swapped.
// Opening lifts the lid from row 2 to row 0.
Canvas chest(bool open) {
    Canvas box(16, 14);
    box.rect(0, 7, 16, 7, shade(Wood, 4));
    box.rect(0, 12, 16, 2, shade(Wood, 3));
    box.rect(0, open ? 0 : 2, 16, 5, shade(Wood, open ? 3 : 5));
    for (const int x : {0, 14}) box.rect(x, open ? 0 : 2, 2, 14, shade(Gold, 4));
    // Painted after the lid and bands so that it lies over them: four dark rows when open, a
    // single line under the lid when shut.
    box.rect(1, open ? 4 : 7, 14, open ? 4 : 1, shade(Wood, 0));
    box.rect(7, open ? 8 : 6, 2, 3, shade(Gold, 6));
    return box;
}

// Draws the left half, stamps its mirror image over it, and paints the body last, across the
// middle, to hide where the legs join. With claw_top 0 the claw spans rows 0 to 5, with 2 rows 2
// to 7.
Canvas crab(int claw_top) {
    Canvas half(18, 14);
    half.stroke({{5, 10}, {2, 11}, {1, 13}}, shade(Red, 3));
    half.stroke({{6, 11}, {4, 13}}, shade(Red, 3));
    half.stroke({{4, 8}, {2, claw_top + 3}}, shade(Red, 3));
    half.ball({2.5, claw_top + 2.5, 2.5}, Red, 4, 6);
    half.rect(7, 3, 1, 3, white);
    half.put(7, 3, ink);
    half.stamp(half.mirrored());
    half.ball({9, 9, 6, 3.6}, Red, 3, 6);
    return half;
}

Canvas moth(int wing_top) {
    Canvas half(18, 18);
    half.ball({5, 13, 3.5}, Violet, 2, 4);
    half.polygon({{9, 8}, {0, wing_top}, {1, 10}, {8, 13}}, shade(Violet, 5));
    // The spot moves half as far as the wing tip: from 6.5 to 8.5 while the tip goes from 0 to 4.
    half.oval({4, wing_top / 2.0 + 6.5, 1.5}, shade(Gold, 5));
    half.stroke({{8, 5}, {6, 1}}, shade(Stone, 6));
    half.stamp(half.mirrored());
    half.ball({9, 11, 2.4, 6}, Stone, 4, 7);
    // Put in after the mirroring, so both eyes are named; 7 and 10 are equally far from the edges
    // of 18 columns.
    for (const int x : {7, 10}) half.put(x, 7, shade(Red, 4));
    return half;
}

Canvas wisp(int lean) {
    Canvas flame(12, 17);
    // Only the tip moves: a lean of -2 puts it at column 4, and 2 at column 8, over a base that
    // stays still.
    flame.polygon({{2, 9}, {6 + lean, 0}, {10, 9}}, shade(Teal, 5));
    flame.ball({6, 10, 4.5}, Teal, 5, 7);
    for (const int x : {4, 7}) flame.rect(x, 9, 1, 2, ink);
    return flame;
}

}  // namespace

void add_walker_pictures(Game& game) {
    using enum Headwear;
    set_walker(game, walker::Wren, person(wren_costume));
    set_walker(game, walker::Odo, person(odo_costume));
    set_walker(game, walker::Elder, person({Stone, Red, Sand, None, true, 6}));
    set_walker(game, walker::Guard, person({Wood, Stone, Red, Helmet}));
    set_walker(game, walker::Ferryman, person({Wood, Teal, Red, StrawHat, true}));
    set_walker(game, walker::Innkeeper, person({Gold, Leaf, Sand}));
    set_walker(game, walker::Trader, person({Rock, Gold, Teal, None, true}));
    set_walker(game, walker::Child, person({Wood, Dawn, Sky}));
    set_walker(game, walker::Gardener, person({Gold, Sand, Leaf, StrawHat}));
    set_walker(game, walker::Hen, hen);
    set_walker(game, walker::Boat, boat);
    // Giving the same picture twice keeps a chest still while other walkers step.
    set_thing(game, walker::Chest, chest(false), chest(false));
    set_thing(game, walker::OpenChest, chest(true), chest(true));
    set_thing(game, walker::Crab, crab(0), crab(2));
    set_thing(game, walker::Moth, moth(0), moth(4));
    set_thing(game, walker::Wisp, wisp(-2), wisp(2));
    set_thing(game, walker::Nothing, Canvas(1, 1), Canvas(1, 1));
}

}  // namespace quendral::sample
