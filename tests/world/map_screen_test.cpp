// The camera and the picture of the map. Tile n is a square of colour n.
#include <gmock/gmock.h>

#include "data/host.h"
#include "data/state/camera_position.h"
#include "data/state/current_map.h"
#include "data/state/party.h"
#include "data/state/ride.h"
#include "data/state/script_memory.h"
#include "data/state/trail.h"
#include "support/play.h"
#include "world/camera.h"
#include "world/figures.h"
#include "world/walkers.h"

namespace quendral {
namespace {

constexpr int hero_color = Game::sprite_colors + 1;

// An NPC's frame shows as this colour + its number, but for a transparent top row.
constexpr int npc_color = 201;

// The camera rests at (0, 0), and the leader shows at (100, 80).
Game scene() {
    Game game;
    game.start_at(5, 4);
    // Frame n is painted in n + 1, and palette 1 turns entry v into 200 + v, so frame 6 shows as
    // 200 + 7 = npc_color + 6. Row 0 is painted in 0, which is transparent. The palette of -1
    // below picks the picture's default, 1.
    game.pictures[SpriteType::Walker][1] = {
        .paint = [](int frame, int /*x*/, int y) { return y == 0 ? 0 : frame + 1; },
        .default_palette = 1};
    for (int value = 0; value < 16; ++value) game.palettes[1][value] = npc_color - 1 + value;
    game.maps[0].npc_defs[0][NPCField::Picture] = 1;
    game.maps[0].npc_defs[0][NPCField::Palette] = -1;
    return game;
}

Point camera() {
    return {camerax, cameray};
}

// Runs each test twice, with `npcframes` off and on, and expects the same pixels from both.
class BothNPCPaths : public testing::TestWithParam<bool> {
    void SetUp() override { npcframes = GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(All, BothNPCPaths, testing::Bool());

TEST_P(BothNPCPaths, FiguresLieBetweenTheLayersAndUnderOverheadTiles) {
    Game game = scene();
    Game::Map& map = game.maps[0];
    map.def[MapField::LayersShown] = 0b11;
    for (int x = 0; x < 3; ++x) {
        map.place_npc(0, x, 0, Direction::Left);
        map.set_tile(x, 0, 10);
        map.set_tile(x, 0, 11, 1);
    }
    map.set_tile(1, 0, 12, 2);
    map.set_tile(2, 0, 12, 2);
    map.set_pass(2, 0, pass::overhead);
    map.place_npc(0, 5, 4, Direction::Up);
    Play play(game);
    // The figure's transparent top row lets layer 1 through. Below it, a figure facing left shows
    // frame 6, layer 2 covers the second figure, and the overhead tile of the base layer covers
    // the third along with its layer 2.
    EXPECT_EQ(pixel(5, 0), 11);
    EXPECT_EQ(pixel(5, 5), npc_color + 6);
    EXPECT_EQ(pixel(25, 5), 12);
    EXPECT_EQ(pixel(45, 5), 10);
    EXPECT_EQ(pixel(105, 85), hero_color);

    // Now the opposite of each rule: no overhead tiles, no upper layers, and NPCs above the
    // leader. The third figure shows its other frame, 7, and the hidden second one leaves the bare
    // tile 10.
    setsuspended(Suspend::Overhead, true);
    gmap[MapField::LayersShown] = 0;
    gmap[MapField::NPCsOverHeroes] = 1;
    npc[2].frame = 2;
    npc[1].hidden = true;
    play.step();
    EXPECT_EQ(pixel(45, 0), 10);
    EXPECT_EQ(pixel(25, 5), 10);
    EXPECT_EQ(pixel(45, 5), npc_color + 7);
    EXPECT_EQ(pixel(105, 85), npc_color);
}

TEST_P(BothNPCPaths, FiguresShowAcrossTheEdgeMovedByTheFootOffset) {
    Game game = scene();
    game.start_at(29, 19);
    Game::Map& map = game.maps[0];
    map.resize(30, 20);
    map.def[MapField::EdgeMode] = ordinal(EdgeMode::Wrap);
    map.def[MapField::FootOffset] = -3;
    map.set_tile(0, 0, 9);
    map.place_npc(0, 0, 0, Direction::Up);
    Play play(game);
    // The leader at (580, 380) sits at (150, 90) on the screen, and the foot offset lifts it to
    // row 87. The NPC on tile (0, 0) appears past the corner as if on tile (30, 20), so at (170,
    // 110) and lifted to 107. Its top row is transparent, so colour starts at 108, and after its
    // last row, 126, the ground tile shows.
    EXPECT_EQ(pixel(150, 86), 0);
    EXPECT_EQ(pixel(150, 87), hero_color);
    EXPECT_EQ(pixel(170, 107), 0);
    EXPECT_EQ(pixel(170, 108), npc_color);
    EXPECT_EQ(pixel(189, 126), npc_color);
    EXPECT_EQ(pixel(189, 127), 9);
}

TEST_P(BothNPCPaths, ARaisedVehicleCastsAShadowAndHidesTheParty) {
    Game game = scene();
    game.maps[0].place_npc(0, 1, 1);
    Play play(game);
    ride = {.riding = true};
    // The leader's tile starts at row 80, so a height of 30 puts the vehicle's top at 50. That row
    // is transparent, hence the look at 51. The shadow stays on the ground.
    trailz[0] = 30;
    play.step();
    EXPECT_EQ(pixel(100, 51), npc_color + 4);
    EXPECT_EQ(pixel(105, 94), uicolors[Ui::Shadow]);
    EXPECT_EQ(pixel(105, 93), 0);
    ride.vehicle.flags = {VehicleFlag::NoShadow, VehicleFlag::ShowLeader};
    play.step();
    EXPECT_EQ(pixel(100, 51), hero_color);
    EXPECT_EQ(pixel(105, 94), 0);
}

TEST(MapScreen, LowerHeroesCoverHigherOnesAndTheLeaderCoversItsRow) {
    Game game = scene();
    game.set_option(GameOption::FollowersShown);
    Play play(game);
    partyaddhero(0, 3);
    herostat[3].walker_picture = herostat[3].walker_palette = 1;
    load_party_sprites();
    play.step();
    EXPECT_EQ(pixel(105, 90), hero_color);
    // Both heroes stand on the same spot until now, where the leader wins. One pixel lower is
    // enough to bring the follower to the front.
    traily[heropoint(1)] += 1;
    play.step();
    EXPECT_EQ(pixel(105, 90), npc_color + 4);
}

TEST(MapScreen, TitleStringsAndNPCNumbersLieOverTheMap) {
    Game game = scene();
    game.maps[0].name = "Meadow";
    game.maps[0].def[MapField::TitleTicks] = 4;
    game.maps[0].place_npc(7, 2, 2);
    Play play(game);
    strslot[4] = {"Score", 200, 30, 50, 51, {StringStyle::Visible, StringStyle::Plain}};
    strslot[5] = {"Lives", 200, 50, 52, 0, {StringStyle::Visible}};
    strslot[6] = {"Secret", 200, 70, 52};
    play.step();
    // The title is centred: six glyphs of 8 pixels leave (320 - 48) / 2 = 136. Text that is not
    // plain is found one pixel further right and down, as "Lives" at (201, 51) shows, which makes
    // 137.
    EXPECT_EQ(find_text("Meadow"), (TextSpot{137, 181, uicolors[Ui::Text]}));
    EXPECT_EQ(find_text("Score"), (TextSpot{200, 30, 50}));
    EXPECT_EQ(find_text("Lives"), (TextSpot{201, 51, 52}));
    EXPECT_FALSE(shows("Secret"));
    play.step();
    EXPECT_FALSE(shows("Meadow"));

    play.tap_together({Key::Ctrl, Key::F11});
    // The overlay shows the number given to place_npc, while the log line below prints ID=8 for
    // the same NPC.
    EXPECT_EQ(find_text("7"), (TextSpot{40, 40, uicolors[Ui::Text]}));
    EXPECT_EQ(find_text("1"), (TextSpot{40, 52, uicolors[Ui::Description]}));
    dump_npcs();
    EXPECT_EQ(log_lines().back(), " 0: ID=8 x=40 y=40 screenx=40 screeny=40");
}

// Shorter lists are filled up with zeros, so no argument of an earlier aim stays behind.
void aim_camera(CameraMode mode, std::array<int, 4> arguments) {
    set_camera_mode(mode);
    for (int i = 0; i < 4; ++i) gen[nth(Gen::CameraArg1, i)] = arguments[i];
}

TEST(Camera, FollowsPansAndGlidesWithinTheMap) {
    Game game;
    game.start_at(10, 7);
    game.maps[0].add_npc(19, 0);
    Play play(game);
    // The leader is kept at (150, 90) on the screen: 10 * 20 - 150 = 50 and 7 * 20 - 90 = 50.
    EXPECT_EQ(camera(), (Point{50, 50}));

    aim_camera(CameraMode::Pan, {ordinal(Direction::Down), 2, 6});
    play.step(3);
    EXPECT_EQ(camera(), (Point{50, 62}));
    EXPECT_EQ(camera_mode(), CameraMode::Free);

    // Moves up to 20 pixels across and 10 down or up in a step. Going from (50, 62), x is stopped
    // at 80 by the map's edge, while y is at 22 after four steps and reaches 20 in the fifth. The
    // camera counts as moving until both have arrived.
    aim_camera(CameraMode::Focus, {500, 20, 20, 10});
    play.step(4);
    EXPECT_EQ(camera(), (Point{80, 22}));
    EXPECT_TRUE(camera_moving());
    play.step();
    EXPECT_EQ(camera(), (Point{80, 20}));
    EXPECT_FALSE(camera_moving());

    aim_camera(CameraMode::FollowNPC, {0});
    play.step();
    // NPC 0 at (380, 0) calls for (230, -90), which the map's edges cut to (80, 0). With an edge
    // tile there is no such limit, and the space outside the map shows tile 33.
    EXPECT_EQ(camera(), (Point{80, 0}));
    gmap[MapField::EdgeMode] = ordinal(EdgeMode::EdgeTile);
    gmap[MapField::EdgeTile] = 33;
    apply_map_settings();
    play.step();
    EXPECT_EQ(camera(), (Point{230, -90}));
    EXPECT_EQ(pixel(0, 0), 33);
}

TEST(Camera, StandsStillOnAMapSmallerThanTheScreen) {
    Game game;
    game.maps[0].resize(10, 5);
    game.start_at(1, 0);
    Play play(game);
    // The map measures 200x100 pixels, so the far limits are 200 - 320 = -120 and 100 - 200 =
    // -100. They win over the limit of 0 at the near side, and walking changes nothing.
    EXPECT_EQ(camera(), (Point{-120, -100}));
    play.walk(Direction::Right, 3);
    EXPECT_EQ(camera(), (Point{-120, -100}));
}

TEST(Camera, ATargetThatDoesNotExistIsLoggedOnce) {
    Play play({});
    clear_log();
    for (CameraMode mode : {CameraMode::FollowHero, CameraMode::FollowNPC, CameraMode::Pan}) {
        aim_camera(mode, {300, 3, 5});
        // Three steps in each mode could log nine lines; one for each mode is expected.
        play.step(3);
    }
    EXPECT_EQ(camera(), (Point{0, 10}));
    EXPECT_THAT(log_lines(), testing::ElementsAre("update_camera: invalid trail point 300",
                                                  "update_camera: invalid NPC 300",
                                                  "update_camera: invalid direction 300"));
}

TEST(Minimap, ShowsTheTopmostTilesAndTheLeaderUntilAKeyIsPressed) {
    Game game;
    Game::Map& map = game.maps[0];
    map.resize(20, 10);  // 16 pixels to a tile, from y 20
    map.set_tile(0, 0, 7);
    map.set_tile(1, 0, 7);
    map.set_tile(1, 0, 8, 2);
    map.set_tile(2, 0, 209);
    game.tilesets[0].animation[1].start_tile = 40;
    Play play(game);
    play.press(Key::F1);
    // Tile 0 fills columns 0 to 15 and rows 20 to 35. Tile 1 shows 8 from its upper layer instead
    // of 7. Tile 209 belongs to the second animation and shows as 41, one past its start tile 40.
    EXPECT_EQ(pixel(15, 20), 7);
    EXPECT_EQ(pixel(16, 35), 8);
    EXPECT_EQ(pixel(32, 20), 41);
    EXPECT_EQ(pixel(80, 100), uicolors[Ui::Selected]);
    // The leader's mark blinks, so a step later the tile below it shows.
    play.step();
    EXPECT_EQ(pixel(80, 100), 0);
    play.tap(Key::A);
    EXPECT_EQ(pixel(100, 100), hero_color);
}

TEST(Minimap, OneLargerThanThePageIsClippedQuietly) {
    Game game;
    game.maps[0].resize(400, 220);
    game.maps[0].set_tile(40, 10, 7);
    Play play(game);
    clear_log();
    play.press(Key::F1);
    // At one pixel a tile, the 400x220 map is centred on the 320x200 page. That cuts off (400 -
    // 320) / 2 = 40 columns and (220 - 200) / 2 = 10 rows, so tile (40, 10) lands in the corner.
    EXPECT_EQ(pixel(0, 0), 7);
    EXPECT_THAT(log_lines(), testing::IsEmpty());
}

}  // namespace
}  // namespace quendral
