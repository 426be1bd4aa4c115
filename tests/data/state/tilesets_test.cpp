/*
 * Checks how map layers share loaded tilesets and how tile animations advance. loadmaptilesets
 * fills the slots and either restarts the animations or keeps them, and a step changes what all
 * layers on the same tileset show. The second test drives single patterns tick by tick.
 */
#include "data/state/tilesets.h"

#include <gmock/gmock.h>

#include "data/records/loose_lumps.h"
#include "data/state/tags.h"
#include "support/screen.h"

namespace quendral {
namespace {

using testing::ElementsAre;
using TilesetSlots = LooseLumps;

TEST_F(TilesetSlots, LayersShareATilesetAndItsAnimation) {
    const Graphics graphics;
    write_text("g.til", std::string(64000, 1) + std::string(64000, 2) + std::string(64000, 3));
    std::vector<int> anim(40);
    anim[20] = 100;  // the second pattern: from tile 100, right 2 and wait 1
    anim[22] = 3;
    anim[31] = 2;
    anim[23] = 5;
    anim[32] = 1;
    anim[24] = 3;
    anim[33] = 50;
    write_words("g.tap", as_record(1, anim));
    MapDef map;
    map[MapField::Tileset] = 1;
    // A layer's word is the tileset's number plus 1, and 0 takes the map's own. The 3 puts tileset
    // 2 on layer 1, while layers 0 and 2 share tileset 1.
    map.values[23] = 3;

    Tilesets slots;
    loadmaptilesets(slots, map, true);
    EXPECT_EQ(slots[0]->frame.image.at(0), 2);
    EXPECT_EQ(slots[1]->frame.image.at(0), 3);
    logtilesets(slots);
    EXPECT_THAT(log_lines(), ElementsAre("0: 1  ref: 2", "1: 2  ref: 1", "2: 1  ref: 2"));

    // A shared tileset advances once, not once for each layer: a second step would add the 50
    // behind the wait and reach 152.
    steptileanims(slots);
    loadmaptilesets(slots, map, false);
    EXPECT_THAT(slots[2]->tiles().animation, ElementsAre(0, 102));
    loadmaptilesets(slots, map, true);
    EXPECT_THAT(slots[2]->tiles().animation, ElementsAre(0, 100));
}

TEST(TileAnimation, OffsetsTickByTick) {
    using enum AnimOp;
    struct Case {
        const char* name;
        TileAnimPattern pattern;
        std::vector<int> offsets;
    };
    const AnimStep right{Right, 1};
    // Down and Up move by rows of 16 tiles. An empty step or a failed tag starts the pattern again
    // from offset 0 within the same tick. Nine filled steps meet no empty one, so their offset
    // keeps growing.
    const std::vector<Case> cases{
        {"empty", {}, {0, 0}},
        {"starts over within a tick", {.steps = {right, {Wait, 2}}}, {1, 1, 1, 1}},
        {"rows and columns",
         {.steps = {{{Down, 2}, {Wait, 2}, {Up, 1}, {Left, 1}, {Wait, 1}}}},
         {32, 32, 15, 32}},
        {"ten steps a tick", {.steps = filled<9>(right)}, {10, 20}},
        {"halted", {.halt_condition = 5, .steps = {right, {Wait, 1}}}, {0, 0}},
        {"tag holds", {.steps = {right, {Wait, 1}, {IfTag, 5}, right, {Wait, 1}}}, {1, 2, 1}},
        {"tag fails", {.steps = {right, {Wait, 1}, {IfTag, 6}, right, {Wait, 1}}}, {1, 1, 1}},
        {"unknown step", {.steps = {right, {AnimOp{9}, 0}, right}}, {1, 1}},
    };
    // Conditions on tag 5 now hold, while those on tag 6 fail.
    settag(5, true);
    for (const Case& test : cases) {
        std::array<AnimState, 2> states;
        for (const int offset : test.offsets) {
            stepanimpattern(states, {test.pattern});
            EXPECT_EQ(states[0].offset, offset) << test.name;
        }
    }
}

}  // namespace
}  // namespace quendral
