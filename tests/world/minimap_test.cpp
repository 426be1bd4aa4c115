// Maps whose tile lump declares far more tiles than any game has, and than the lump holds.
#include <array>

#include <gmock/gmock.h>

#include "core/io/bsave.h"
#include "core/io/words.h"
#include "support/play.h"

namespace quendral {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Thirteen bytes, which hold two of its tiles.
Bytes huge_tile_lump() {
    return bsaveimage(wordstobytes(std::array{4700, 4700, 7}));
}

TEST(Minimap, AMapTooLargeToPictureLeavesBothKeysWithALogLine) {
    struct Case {
        std::initializer_list<Key> keys;
        const char* line;
    };
    for (const Case& c :
         {Case{{Key::F1}, "makeminimap: 4700x4700 tiles are too many to picture at zoom 1"},
          Case{{Key::Ctrl, Key::F1},
               "makeminimap: 4700x4700 tiles are too many to picture at zoom 5"}}) {
        Game game;
        game.raw_lumps[".t00"] = huge_tile_lump();
        Play play(game);
        const VideoPage map_screen = screen();
        clear_log();
        play.tap_together(c.keys);
        EXPECT_THAT(log_lines(), ElementsAre(c.line));
        EXPECT_EQ(screen(), map_screen) << c.line;
        play.walk(Direction::Right);
        EXPECT_EQ(Play::tile(), (Point{6, 5})) << "the arrows are the map's again";
    }
}

// Its view stays empty, but a tile of it can still be picked.
TEST(Minimap, TheTeleportToolStillTakesTheLeaderToAMapTooLargeToPicture) {
    Game game;
    game.maps[0].set_tile(0, 0, 7);  // 13 pixels to a tile, from (30, 3)
    game.maps[1].name = "Vast";
    game.raw_lumps[".t01"] = huge_tile_lump();
    Play play(game);
    play.tap_together({Key::Ctrl, Key::F1});
    EXPECT_EQ(pixel(30, 3), 7);
    play.tap(Key::Up);
    play.tap(Key::Right);
    clear_log();
    play.step(11);
    EXPECT_THAT(log_lines(),
                ElementsAre("makeminimap: 4700x4700 tiles are too many to picture at zoom 5"));
    EXPECT_NE(pixel(30, 3), 7) << "the last map's picture is gone";
    EXPECT_NE(pixel(2, 2), 7) << "and this one has none";
    EXPECT_TRUE(shows_selected("1 Vast"));

    play.tap(Key::Enter);
    play.hold(Key::LeftShift);
    play.tap(Key::Right, 100);
    play.release(Key::LeftShift);
    EXPECT_TRUE(shows("Position X = 805 Y = 5"));
    play.use();
    EXPECT_EQ(play.map(), 1);
    EXPECT_EQ(Play::tile(), (Point{805, 5}));
    clear_log();
    play.walk(Direction::Down);
    EXPECT_EQ(Play::tile(), (Point{805, 6}));
    EXPECT_THAT(log_lines(), IsEmpty());
}

}  // namespace
}  // namespace quendral
