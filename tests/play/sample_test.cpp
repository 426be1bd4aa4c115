// What the sample game shows, against the room that the program gives it.
#include "sample/sample.h"

#include <gtest/gtest.h>

#include "core/video/font.h"

namespace quendral {
namespace {

// A save slot's lines start at x 14 and its first hero at x 140; the outline adds two pixels.
TEST(Sample, MapNamesStopShortOfTheHeroesOnASaveSlot) {
    constexpr int room = 140 - 14 - 2;
    for (const Game::Map& map : sample_game().maps) {
        EXPECT_LE(textwidth(map.name), room) << map.name;
    }
}

}  // namespace
}  // namespace quendral
