// The commands on the map and on those who walk it.
#include "core/video/tile_map.h"
#include "data/state/current_map.h"
#include "data/state/ride.h"
#include "data/state/trail.h"
#include "script/commands/steps.h"
#include "support/screen.h"

namespace quendral {
namespace {

using enum Command;

// On 40 x 30 tiles: two NPCs of kind 0 on (2, 3), one of kind 1 that needs tag 5, one of kind 2.
Game village() {
    Game game;
    Game::Map& map = game.maps[0];
    map.resize(40, 30);
    map.place_npc(0, 2, 3, Direction::Left);
    map.place_npc(0, 2, 3);
    // Hidden while tag 5 is off, so the steps that look for it at (8, 9) get 0 until SetTag turns
    // the tag on.
    map.add_npc(8, 9)[NPCField::AppearCondition1] = 5;
    map.add_npc(10, 11)[NPCField::ScriptArgument] = 77;
    return game;
}

// A negative number refers to one NPC by its place in the map's list, less one: place 1 is -2,
// place 3 is -4. Zero or more names a kind. NPCAtSpot and NPCAtPixel give the count for -1 and a
// reference for 0 or more. A tile is 20 pixels wide, so the NPC on (10, 11) covers x 200 to 219
// and y 220 to 239; the two misses lie one pixel outside that.
TEST(NPCCommands, FindingThem) {
    const std::vector<Step> steps{
        {Cmd(NPCX, 0), 2},
        {Cmd(NPCY, -4), 11},
        {Cmd(NPCDirection, 0), 3},
        {Cmd(NPCReference, 0, 1), -2},
        {Cmd(NPCReference, 0, 2), 0},
        {Cmd(NPCReference, -1, 0), 0},
        {Cmd(NPCCopyCount, 0), 2},
        {Cmd(NPCAtSpot, 2, 3, -1), 2},
        {Cmd(NPCAtSpot, 2, 3, 1), -2},
        {Cmd(NPCAtPixel, 219, 220, 0), -4},
        {Cmd(NPCAtPixel, 220, 220, -1), 0},
        {Cmd(NPCAtPixel, 200, 219, -1), 0},
        {Cmd(GetNPCId, 1), -1},  // hidden, so only its own reference finds it
        {Cmd(GetNPCId, -3), 1},
        {Cmd(NPCIsStill, 1), 0},
        {Cmd(NPCAtSpot, 8, 9, 0), 0},
        {Cmd(SetTag, 5, 1)},
        {Cmd(NPCAtSpot, 8, 9, 0), -3},
        {Cmd(GetNPCId, -301), -1},
    };
    expect_steps(village(), steps);
}

// Positions are held inside the map: tile 99 becomes 39, at pixel 780, and pixel 9999 becomes 580,
// the last row. A set direction loses its sign and then wraps at four, so -7 gives 3 and not 1,
// while WalkNPC ignores direction 4 and leaves the NPC still. Kinds end at 35, so the change to 36
// does nothing. CreateNPC answers -300 because it fills the list from its far end, place 299.
TEST(NPCCommands, ChangingThem) {
    Game game = village();
    game.maps[0].set_pass(10, 11, pass::wall_right);
    // The bare subscript makes walker picture 1 exist. AlterNPC accepts that picture and refuses
    // 2, which is why the later read still gives 1.
    game.pictures[SpriteType::Walker][1];
    const std::vector<Step> steps{
        {Cmd(CheckNPCWall, 2, Direction::Right), 1},
        {Cmd(CheckNPCWall, 2, Direction::Left), 0},
        {Cmd(SetNPCFrame, 2, 9)},
        {Cmd(GetNPCFrame, 2), 1},
        {Cmd(SetNPCDirection, 2, -7)},
        {Cmd(NPCDirection, 2), 3},
        {Cmd(SetNPCPosition, 2, 99, -1)},
        {Cmd(NPCPixelX, 2), 780},
        {Cmd(PutNPC, 2, 33, 9999)},
        {Cmd(NPCPixelY, 2), 580},
        {Cmd(WalkNPC, 2, 4, 1)},
        {Cmd(NPCIsStill, 2), 1},
        {Cmd(WalkNPC, 2, Direction::Up, 2)},
        {Cmd(NPCIsWalking, 2), 1},
        {Cmd(SetNPCExtra, 2, 1, 11)},
        {Cmd(SetNPCExtra, 2, 0, 22)},
        {Cmd(SetNPCExtra, 2, -1, 33)},
        {Cmd(GetNPCExtra, 2, 3), 11},
        {Cmd(GetNPCExtra, 2, -2), 22},
        {Cmd(ReadNPC, -4, NPCField::ScriptArgument), 77},
        {Cmd(ReadNPC, 2, 15), 0},
        {Cmd(AlterNPC, -4, NPCField::Picture, 1)},
        {Cmd(AlterNPC, 2, NPCField::Picture, 2)},
        {Cmd(ReadNPC, 2, NPCField::Picture), 1},
        {Cmd(AlterNPC, 35, NPCField::Speed, 5)},
        {Cmd(ReadNPC, 35, NPCField::Speed), 5},
        {Cmd(ChangeNPCId, -3, 7)},
        {Cmd(ChangeNPCId, -3, 36)},
        {Cmd(NPCReference, 7, 0), -3},
        {Cmd(DestroyNPC, 0)},
        {Cmd(NPCReference, 0, 0), -2},
        {Cmd(CreateNPC, 9, 50, 4, 5), -300},
        {Cmd(NPCX, 9), 39},
        {Cmd(NPCDirection, 9), 1},
    };
    expect_steps(game, steps);
    // The script's numbers are crossed: 1 lands in extra[0] and 0 in extra[1]. Reads of 3 and -2
    // find these same two values, and the write to -1 must leave both alone.
    EXPECT_EQ(npc[3].extra, (std::array{11, 22}));
}

// The list holds 300 NPCs at most. The first creation takes over place 2, the NPC hidden by its
// tag at (8, 9), which is pixel 160,180, and so answers -3. That leaves no hidden NPC to give up,
// so the second creation fails with 0.
TEST(NPCCommands, CreatingOnACrowdedMapTakesAHiddenOnesPlace) {
    Game game = village();
    while (game.maps[0].npcs.size() < 300) game.maps[0].place_npc(3, 1, 1);
    const std::vector<Step> steps{
        {Cmd(CreateNPC, 4, 6, 7, 0),
         -3,
         {"create NPC: trying to create NPC id 4 at 120,140",
          "create NPC warning: had to overwrite tag-disabled NPC id 1 at 160,180: too many NPCs "
          "exist"}},
        {Cmd(CreateNPC, 4, 0, 1, 0),
         0,
         {"create NPC: trying to create NPC id 4 at 0,20",
          "create NPC error: couldn't create NPC: too many NPCs exist"}},
    };
    expect_steps(game, steps);
}

// Placing the leader leaves hero 1 on its old column, 5. Ranks end at 3, so HeroX of 4 is 0. The
// two walks run on separate axes, so the second doesn't cancel the first: from (7, 12) the leader
// ends on (9, 13), facing down as last told. WaitForHero has to come before those reads, or they
// would find it on the way.
TEST(PositionCommands, PlacingAndWalkingHeroes) {
    Game game = village();
    game.maps[0].set_pass(7, 12, pass::wall_up);
    const std::vector<Step> steps{
        {Cmd(SetHeroPosition, 0, 7, 12)},
        {Cmd(HeroX, 1), 5},
        {Cmd(CheckHeroWall, 0, Direction::Up), 1},
        {Cmd(CheckHeroWall, 0, Direction::Down), 0},
        {Cmd(PutHero, 2, 45, 9999)},
        {Cmd(HeroPixelX, 2), 45},
        {Cmd(HeroPixelY, 2), 580},
        {Cmd(HeroY, 2), 29},
        {Cmd(HeroX, 4), 0},
        {Cmd(SetHeroDirection, 3, -5)},
        {Cmd(HeroDirection, 3), 1},
        {Cmd(SetHeroFrame, 0, 4)},
        {Cmd(GetHeroFrame, 0), 1},
        {Cmd(SetHeroZ, -1, 6)},
        {Cmd(SetHeroSpeed, 0, 99)},
        {Cmd(WalkHero, 0, Direction::Right, 2)},
        {Cmd(WalkHero, 0, Direction::Down, 1)},
        {Cmd(HeroIsWalking, 0), 1},
        {Cmd(WaitForHero, 0)},
        {Cmd(HeroX, 0), 9},
        {Cmd(HeroY, 0), 13},
        {Cmd(HeroDirection, 0), 2},
    };
    expect_steps(game, steps);
    // A speed of 99 is cut to 20 pixels, one whole tile a tick.
    EXPECT_EQ(herospeed[0], 20);
    // Rank -1 falls back on the leader, whose place is trail point 0.
    EXPECT_EQ(trailz[0], 6);
}

TEST(CameraCommands, ModesAndTheirArguments) {
    // Word 45 holds the camera's mode and words 46 to 49 that mode's arguments.
    const auto word = [](int n) { return Cmd(ReadGeneral, n); };
    // The map is 800 x 600 pixels and the screen 320 x 200, so x stops at 480. Pan direction 9 is
    // clamped to 3, and a speed of 0 counts as 1, hence 20 steps for one tile. Focusing on tile
    // (20, 10) centres the tile: 400 + 10 - 160 = 250 and 200 + 10 - 100 = 110. There is no NPC
    // 30, so the camera stays on place 3. Hero 9 is clamped to rank 3, trail point 15.
    const std::vector<Step> steps{
        {Cmd(PutCamera, 9999, 30)},
        {word(45), -1},
        {Cmd(CameraPixelX), 480},
        {Cmd(CameraPixelY), 30},
        {Cmd(PanCamera, 9, 1, 8)},
        {word(45), 2},
        {word(46), 3},
        {word(47), 2},  // 2.5 steps
        {word(48), 8},
        {Cmd(PanCamera, Direction::Left, 1, 0)},
        {word(47), 20},
        {Cmd(FocusCamera, 20, 10, -50)},
        {word(49), 50},
        {Cmd(WaitForCamera)},
        {Cmd(CameraPixelX), 250},
        {Cmd(CameraPixelY), 110},
        {Cmd(CameraFollowsNPC, 2)},
        {Cmd(CameraFollowsNPC, 30)},
        {word(45), 1},
        {word(46), 3},
        {Cmd(CameraFollowsHero, 9)},
        {word(45), 0},
        {word(46), 15},
    };
    expect_steps(village(), steps);
}

TEST(SuspendCommands, EachSwitchesItsOwnBit) {
    struct Switch {
        int suspend, resume, bit;
    };
    std::vector<Step> steps;
    // Bits 5 and 6 have two pairs of commands each. Every suspend must leave word 44 equal to its
    // bit alone, such as 512 for bit 9, so a bit left over from an earlier row would fail the row
    // after it.
    for (const auto [suspend, resume, bit] : std::vector<Switch>{{5, 7, 0},
                                                                 {6, 8, 1},
                                                                 {47, 48, 2},
                                                                 {49, 51, 3},
                                                                 {50, 95, 4},
                                                                 {57, 58, 5},
                                                                 {118, 119, 5},
                                                                 {62, 63, 6},
                                                                 {168, 169, 6},
                                                                 {84, 85, 7},
                                                                 {27, 65, 8},
                                                                 {256, 257, 9}}) {
        steps.push_back({Cmd(static_cast<Command>(suspend))});
        steps.push_back({Cmd(ReadGeneral, 44), 1 << bit});
        steps.push_back({Cmd(static_cast<Command>(resume))});
        steps.push_back({Cmd(ReadGeneral, 44), 0});
    }
    expect_steps({}, steps);
}

TEST(RequestCommands, BoxesBackdropsAndTeleports) {
    Game game;
    game.boxes[1].lines[0] = "Hello";
    // Backdrop 2 is the highest, so ShowBackdrop clamps 50 to it. Word 50 keeps the number plus
    // one, 3, which leaves 0 for the map.
    game.backdrops[2] = Game::Solid{7};
    game.maps[1].resize(30, 30);
    // A text box opens after the tick, so CurrentTextBox stays -1 until the Wait, whereas
    // dismissing it and teleporting show at once. The teleport to map 2, which doesn't exist, is
    // ignored, and so is string 32, which leaves the -12 on show.
    const std::vector<Step> steps{
        {Cmd(FightFormation, 1), -1}, {Cmd(ShowTextBox, 1)},
        {Cmd(CurrentTextBox), -1},    {Cmd(Wait, 1)},
        {Cmd(CurrentTextBox), 1},     {Cmd(DismissTextBox)},
        {Cmd(CurrentTextBox), -1},    {Cmd(ShowBackdrop, 50)},
        {Cmd(ReadGeneral, 50), 3},    {Cmd(ShowMap)},
        {Cmd(ReadGeneral, 50), 0},    {Cmd(TeleportToMap, 2, 1, 1)},
        {Cmd(CurrentMap), 0},         {Cmd(TeleportToMap, 1, 25, 26)},
        {Cmd(CurrentMap), 1},         {Cmd(MapHeight), 30},
        {Cmd(ShowValue, -12)},        {Cmd(ShowString, 32)},
    };
    StepsPlay play(game, steps);
    play.finish();
    EXPECT_EQ(play.tile(), (Point{25, 26}));
    EXPECT_EQ(play.state().speedtext, "-12");
}

TEST(RequestCommands, DismountingClearingTheValueAndTheMinimap) {
    constexpr int riding_tag = 8;
    constexpr int far_tile = 77;  // drawn in that colour
    Game game;
    game.maps[0].set_tile(19, 14, far_tile);
    game.vehicles[0].riding_tag = riding_tag;
    // The field holds the vehicle's number plus one, so 1 means vehicles[0].
    game.maps[0].add_npc(6, 5)[NPCField::Vehicle] = 1;
    const std::vector<Step> steps{
        {Cmd(ActivateNPC, 0)},
        {Cmd(Wait, 10)},
        {Cmd(CheckTag, riding_tag), 1},
        {Cmd(ForceDismount)},
        {Cmd(CheckTag, riding_tag), 0},
        {Cmd(ShowValue, 12)},
        {Cmd(ShowNoValue)},
        {Cmd(OpenMiniMap)},
    };
    StepsPlay play(game, steps);
    // At 13 pixels to a tile, the map is centred between x = 30 and 290.
    const auto shows_far_tile = [] { return pixel(285, 190) == far_tile; };
    // Checked before the map opens, so that the colour can't have been there already. The pixel
    // lies in column (285 - 30) / 13 = 19, that of far_tile.
    EXPECT_FALSE(shows_far_tile());
    ASSERT_TRUE(play.step_until(shows_far_tile, 40));
    play.finish();
    EXPECT_FALSE(shows_far_tile());
    EXPECT_FALSE(ride.riding);
    EXPECT_EQ(play.state().speedtext, "");
}

TEST(MapCommands, TilesAndKeptStates) {
    // This mask keeps and resets tiles but not walls, so the pass block of 64 outlasts the reset.
    constexpr int tiles = 8;
    Game game = village();
    game.maps[0].set_tile(0, 29, 4);
    // Coordinates, layers and values are clamped: layer 7 becomes 2, 300 becomes 255, and (-5, 99)
    // becomes (0, 29). States run from 0 to 31, with 255 for the map's own. State 32 is refused
    // both ways; had it been kept, loading it would bring back the 10 instead of leaving the 9
    // from state 31.
    const std::vector<Step> steps{
        {Cmd(MapWidth), 40},
        {Cmd(WriteMapBlock, 0, 29, 300, 7)},
        {Cmd(ReadMapBlock, 0, 29, 2), 255},
        {Cmd(ReadMapBlock, -5, 99), 4},  // layer 0, not the one of the call before
        {Cmd(WritePassBlock, 99, 0, 64)},
        {Cmd(ReadPassBlock, 39, -1), 64},
        {Cmd(WriteMapBlock, 1, 1, 9)},
        {Cmd(SaveMapState, tiles, 31)},
        {Cmd(WriteMapBlock, 1, 1, 10)},
        {Cmd(SaveMapState, tiles, 255)},
        {Cmd(SaveMapState, tiles, 32)},
        {Cmd(ResetMapState, tiles)},
        {Cmd(ReadMapBlock, 1, 1), 0},
        {Cmd(ReadPassBlock, 39, 0), 64},
        {Cmd(LoadMapState, tiles, 255)},
        {Cmd(ReadMapBlock, 1, 1), 10},
        {Cmd(LoadMapState, tiles, 31)},
        {Cmd(LoadMapState, tiles, 32)},
        {Cmd(LoadMapState, tiles, 3)},  // never saved: nothing changes
        {Cmd(ReadMapBlock, 1, 1), 9},
        {Cmd(DeleteMapState, tiles)},
        {Cmd(LoadMapState, tiles, 255)},  // the map's own state falls back on the game
        {Cmd(ReadMapBlock, 1, 1), 0},
    };
    expect_steps(game, steps);
}

TEST(MapCommands, Tilesets) {
    Game game;
    // Tiles 160 to 207 show the first animation and those from 208 the second: 207 gives 112 + 47
    // = 159 and 209 gives 16 + 1 = 17. Tile 100 is below both and stays itself.
    game.tilesets[3].animation[0].start_tile = 112;
    game.tilesets[3].animation[1].start_tile = 16;
    // A layer's tileset is stored plus one, so 2 means tileset 1; a layer left at 0 takes the
    // map's default.
    game.maps[0].def[nth(MapField::LayerTilesets, 1)] = 2;
    // One digit for each layer, worked out anew at every step: 212 is tileset 2 on layers 0 and 2
    // and tileset 1 on layer 1. Changing the tileset without a layer leaves layer 1 alone, as it
    // has its own.
    const plot::Node loaded =
        Cmd(LayerTileset, 0) * 100 + Cmd(LayerTileset, 1) * 10 + Cmd(LayerTileset, 2);
    const std::vector<Step> steps{
        {Cmd(ChangeTileset, 4)},
        {loaded, 10},
        {Cmd(ChangeTileset, 2)},
        {loaded, 212},
        {Cmd(ChangeTileset, 3, 1)},
        {loaded, 232},
        {Cmd(AnimationStartTile, 207, 1), 159},
        {Cmd(AnimationStartTile, 209, 1), 17},
        {Cmd(AnimationStartTile, 100, 1), 100},
        {Cmd(SetTileAnimationOffset, 1, 165, 1)},
        {Cmd(GetTileAnimationOffset, 1, 1), 5},
        {Cmd(GetTileAnimationOffset, 1), 0},
        {Cmd(ChangeTileset, -1)},
        {loaded, 10},
        {Cmd(ChangeMapTileset, 3, -1)},
        {loaded, 313},
        {Cmd(ChangeMapTileset, 2, 2)},
        {Cmd(ChangeMapTileset, -1, 1)},
        {loaded, 332},
    };
    expect_steps(game, steps);
}

TEST(FormationCommands, EditingFormationsAndEnemies) {
    Game game;
    game.enemies[1].size = EnemySize::Large;
    game.formations[1].slots.fill({.enemy = 0});
    game.formation_sets[1] = {.rate = 12};
    // Formation 1 fills two of the three entries in use, hence its probability of 67. Scripts
    // count sets from 1, so this is their set 2.
    std::ranges::copy(std::array{1, 0, 1}, game.formation_sets[1].formations.begin());
    game.formation_sets[2].formations[7] = 1;
    game.backdrops[1];
    // Adding an enemy tries the given slot first and then those after it: slot 0 is taken, so the
    // first call answers 1. Formation 1 is full and enemy 2 doesn't exist, so both give -1. An
    // enemy number outside the range is clamped, as is a field number, so 999 writes field 159.
    // The value keeps its low 16 bits, which turns 0x1FFFE into -2.
    const std::vector<Step> steps{
        {Cmd(AddEnemyToFormation, 0, 1, 100, 150, 0), 1},
        {Cmd(AddEnemyToFormation, 0, 1, 999, -5, 6), 6},
        {Cmd(AddEnemyToFormation, 0, 2, 0, 0, 0), -1},
        {Cmd(AddEnemyToFormation, 1, 0, 0, 0, 0), -1},
        {Cmd(AddEnemyToFormation, 2, 0, 0, 0, 0),
         -1,
         {"add enemy to formation: invalid formation ID 2"}},
        {Cmd(FormationSlotX, 0, 1), 100},
        {Cmd(FormationSlotY, 0, 1), 150},
        {Cmd(FormationSlotX, 0, 6), 230},
        {Cmd(FormationSlotY, 0, 6), 80},
        {Cmd(FormationSlotY, 0, 8), 0, {"formation slot x/y: invalid formation slot 8"}},
        {Cmd(FindEnemyInFormation, 0, -1, -1), 3},
        {Cmd(FindEnemyInFormation, 0, 1, 1), 6},
        {Cmd(FindEnemyInFormation, 0, 1, 2), -1},
        {Cmd(DeleteEnemyFromFormation, 0, 6)},
        {Cmd(FormationSlotEnemy, 0, 6), -1},
        {Cmd(FormationSlotEnemy, 0, 1), 1},
        {Cmd(FormationSlotEnemy, -1, 0), -1, {"formation slot enemy: invalid formation ID -1"}},
        {Cmd(SetFormationBackground, 0, 1, 99, 5000)},
        {Cmd(SetFormationBackground, 0, 2, 1, 1)},
        {Cmd(GetFormationBackground, 0), 1},
        {Cmd(SetFormationSong, 0, -2), 0},
        {Cmd(SetFormationSong, 0, -3), -1},
        {Cmd(GetFormationSong, 0), -2},
        {Cmd(GetFormationSongWord, 0), -1},
        {Cmd(LastFormation), -1},
        {Cmd(FormationSetFrequency, 2), 12},
        {Cmd(FormationProbability, 2, 1), 67},
        {Cmd(FormationProbability, 1, 0), 0},
        {Cmd(RandomFormation, 3), 1},
        {Cmd(ReadEnemyData, 99, 55), 2},
        {Cmd(WriteEnemyData, 0, 999, 0x1FFFE)},
        {Cmd(ReadEnemyData, -1, 159), -2},
    };
    StepsPlay play(game, steps);
    play.finish();
    const Formation edited = LoadFormation(0);
    // Scripts give the middle of the enemy's bottom edge, but the slot stores its top left corner.
    // A large enemy is 80 x 80, so (100, 150) becomes (60, 70).
    EXPECT_EQ((Point{edited.slots[1].x, edited.slots[1].y}), (Point{60, 70}));
    // The 99 backdrops asked for are cut to 50, kept as the 49 beyond the first. The later call
    // names a backdrop that doesn't exist and changes nothing.
    EXPECT_EQ(edited.extra_backdrops, 49);
    EXPECT_EQ(edited.backdrop_delay, 1000);
}

// An empty slot is exactly -1, stored as 0. Treating any negative enemy as empty would overwrite
// slot 1 here; the search must pass on to slot 2.
TEST(FormationCommands, ANegativeEnemyWordKeepsItsSlot) {
    Game game;
    game.formations[0].slots[1].enemy = -2;  // stored as -1
    expect_steps(game, {{Cmd(AddEnemyToFormation, 0, 0, 0, 0, 1), 2}});
}

}  // namespace

}  // namespace quendral
