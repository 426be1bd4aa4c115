// Heroes, NPCs, doors, vehicles and encounters, on the real map loop.
#include <array>
#include <set>
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "battle/battle.h"
#include "core/io/paths.h"
#include "core/video/palette.h"
#include "data/saves/save_file.h"
#include "data/state/current_map.h"
#include "data/state/inventory.h"
#include "data/state/party.h"
#include "data/state/ride.h"
#include "data/state/script_memory.h"
#include "data/state/shown_box.h"
#include "data/state/tags.h"
#include "data/state/trail.h"
#include "gamebuilder/script.h"
#include "menus/menu_stack.h"
#include "support/play.h"
#include "world/encounters.h"
#include "world/heroes.h"
#include "world/movement.h"
#include "world/npc_movement.h"
#include "world/npc_use.h"
#include "world/prepare_map.h"
#include "world/song.h"
#include "world/timers.h"
#include "world/vehicles.h"

namespace quendral {
namespace {

using enum Direction;
using testing::Contains;
using testing::ElementsAre;

// Returns the pixel position as one Point, so a failed check shows both coordinates; a tile is 20
// pixels wide, so tile (5, 5) is (100, 100).
Point position(const NPCInst& placed) {
    return {placed.x, placed.y};
}

// Counts its runs in global 0, and keeps its first three arguments in globals 1 to 3.
Game::Script recorder() {
    using namespace plot;
    // The first three locals are the arguments of whichever caller started the script. A step
    // passes x, y and direction, while an NPC passes its own argument and then minus its index
    // less one, so npc[1] arrives as -2.
    return compile({Inc(Global(0)), Set(Global(1), Local(0)), Set(Global(2), Local(1)),
                    Set(Global(3), Local(2))});
}

// Copies the four globals into one array, so a single matcher checks the run count and the
// arguments together.
auto recorded() {
    return std::array{global[0], global[1], global[2], global[3]};
}

// Returns the new definition by reference so that a caller can set more fields. With the default
// speed of 4, a walker crosses a tile in five ticks.
NPCDef& add_walker(Game::Map& map, Point tile, Direction facing, MoveType type, int speed = 4) {
    NPCDef& kind = map.add_npc(tile.x, tile.y, facing);
    kind[NPCField::MoveType] = ordinal(type);
    kind[NPCField::Speed] = speed;
    return kind;
}

// Pressing the key takes a tick itself, so the press and three steps give 4 x 4 = 16 pixels. The
// fifth tick reaches the tile, and the script runs only on the tick after that, which is why the
// count is still 1 at x 120.
TEST(Heroes, AStepTakesFiveTicksAndEndsWithTheEachStepScript) {
    Game game;
    game.scripts[1] = recorder();
    game.maps[0].def[MapField::EachStepScript] = 1;
    Play play(game);
    EXPECT_THAT(recorded(), ElementsAre(1, 5, 5, ordinal(Down))) << "the first tile counts";

    play.press(Key::Right);
    play.step(3);
    EXPECT_EQ(leader_position(), (Point{116, 100}));
    play.step();
    EXPECT_EQ(leader_position(), (Point{120, 100}));
    EXPECT_EQ(global[0], 1);
    play.step();
    EXPECT_THAT(recorded(), ElementsAre(2, 6, 5, ordinal(Right)));

    // After two tiles down the leader is at (120, 140), and the followers stand one tile apart
    // along the path walked, so the last one is still at the start.
    play.walk(Down, 2);
    EXPECT_EQ(hero_mover(1).position(), (Point{120, 120}));
    EXPECT_EQ(hero_mover(2).position(), (Point{120, 100}));
    EXPECT_EQ(hero_mover(3).position(), (Point{100, 100}));
}

TEST(Heroes, UpBeatsDownBeatsLeftBeatsRight) {
    Play play({});
    // Three neighbouring pairs are enough to fix the whole order of the four keys. The steps at
    // the end let the walk finish, so the next pair is read with the leader standing on a tile.
    for (const auto& [winner, loser] : {std::pair{Up, Down}, {Down, Left}, {Left, Right}}) {
        play.tap_together({arrow_key(loser), arrow_key(winner)});
        EXPECT_EQ(traildir[0], winner);
        play.step(3);
    }
}

// Each way tests another obstacle: Up meets the wall on the leader's own tile, Right the wall on
// the near side of the next tile, and Left the edge of the map. The leader turns each time
// although it cannot move.
TEST(Heroes, WallsBlockFromBothSidesAndSoDoesTheEdge) {
    Game game;
    game.start_at(0, 5);
    game.maps[0].set_pass(0, 5, pass::wall_up);
    game.maps[0].set_pass(1, 5, pass::wall_left);
    Play play(game);
    for (Direction way : {Up, Right, Left}) {
        play.walk(way);
        EXPECT_EQ(leader_position(), (Point{0, 100}));
        EXPECT_EQ(traildir[0], way);
    }
    play.walk(Down);
    EXPECT_EQ(Play::tile(), (Point{0, 6}));
    // The wall on the upper side of (0, 5) does not stop an entry from below. After F11 the wall
    // between the two tiles no longer counts, so the same walk right that failed before now
    // succeeds.
    play.walk(Up);
    play.tap(Key::F11);
    play.walk(Right);
    EXPECT_EQ(Play::tile(), (Point{1, 5}));
}

// Going left from column 0 leads to column 19, at 19 x 20 = 380. From there, up leads from row 0
// to row 14, where the NPC stands, so obstacles must be looked up at the wrapped tile.
TEST(Heroes, WalkAcrossTheEdgeOfAWrappingMap) {
    Game game;
    game.start_at(0, 0);
    game.maps[0].def[MapField::EdgeMode] = ordinal(EdgeMode::Wrap);
    game.maps[0].add_npc(19, 14);
    Play play(game);
    play.walk(Left);
    EXPECT_EQ(leader_position(), (Point{380, 0}));
    play.walk(Up);
    EXPECT_EQ(leader_position(), (Point{380, 0})) << "the NPC beyond the edge is in the way";
}

// Speeds that do not divide 20 must not overshoot: 6 goes 6, 12, 18, 20 and 7 goes 7, 14, 20. A
// walkx of -20 sends an NPC right by a tile, yet the one with a negative speed ends its step on
// the tile where it began.
TEST(Heroes, OddSpeedsEndOnTheGrid) {
    Game game;
    game.maps[0].add_npc(2, 2)[NPCField::Speed] = 7;
    game.maps[0].add_npc(2, 4)[NPCField::Speed] = -4;
    Play play(game);
    herospeed[0] = 6;
    npc[0].walkx = npc[1].walkx = -20;
    play.press(Key::Left);
    play.step(3);
    EXPECT_EQ(leader_position(), (Point{80, 100}));
    EXPECT_EQ(position(npc[0]), (Point{60, 40}));
    EXPECT_EQ(position(npc[1]), (Point{40, 80}));
    EXPECT_FALSE(herowalking(0) || npc[0].walking() || npc[1].walking());
}

// Two tiles cost the leader 2 x 30 of 100 HP and spare the hidden follower. Once followers are
// shown, three more tiles take 90 from hero 2, while the leader stops at 0 instead of going below
// it. One more tile brings down the last hero, which ends the game.
TEST(Heroes, HarmTilesHurtThoseShownAndCanEndTheGame) {
    Game game;
    game.maps[0].def[MapField::HarmDamage] = 30;
    game.maps[0].def[MapField::HarmFlash] = 77;
    for (int x = 6; x < 20; ++x) game.maps[0].set_pass(x, 5, pass::harm);
    Play play(game);
    partyaddhero(0, 2);
    const auto hp = [] {
        return std::array{herostat[0].current[Stat::HP], herostat[2].current[Stat::HP]};
    };
    play.walk(Right, 2);
    EXPECT_THAT(hp(), ElementsAre(40, 100));
    // The flash fills the screen for the tick of the harm only, so it has to be checked before
    // another tick runs.
    EXPECT_EQ(pixel(0, 0), 77);
    play.step();
    EXPECT_EQ(pixel(0, 0), 0);

    setgameoption(GameOption::FollowersShown, true);
    play.walk(Right, 3);
    EXPECT_THAT(hp(), ElementsAre(0, 10));
    EXPECT_FALSE(play.finished());
    play.walk(Right);
    EXPECT_TRUE(play.finished());
}

// Works on the bare globals, without a Play. Points 0 and 5 stay fixed and the four between are
// spread evenly, 10 / 5 = 2 apart; the next stretch then heads from 10 back to the 0 at point 10,
// so point 6 is 8. The points between take the direction of point 0.
TEST(Heroes, RespacingRoundsEachPointFromTheOneBefore) {
    trailx[5] = 10;
    traildir[0] = Left;
    respace_trail();
    EXPECT_THAT(std::span(trailx).first(7), ElementsAre(0, 2, 4, 6, 8, 10, 8));
    EXPECT_THAT(std::span(traildir).first(6), ElementsAre(Left, Left, Left, Left, Left, Up));
}

TEST(Heroes, PlainWalkingOpensNoFile) {
    Game game;
    game.maps[0].set_encounters_everywhere(0);
    add_walker(game.maps[0], {15, 12}, Up, MoveType::Pace);
    game.maps[0].add_npc(10, 5)[NPCField::TextBox] = game.boxes.add({});
    Play play(game);
    // The watch starts after the game has loaded, so only files opened while walking are counted.
    // Without IN_NONBLOCK, the read that expects no events would wait forever instead of returning
    // -1.
    const int watcher = inotify_init1(IN_NONBLOCK);
    for (const std::string& folder : {playdir, tempdir, play.sandbox.path()}) {
        // A directory watch reports opens of the files directly in it, not of those in its
        // subfolders, so each folder of interest is added by itself.
        ASSERT_GE(inotify_add_watch(watcher, folder.c_str(), IN_OPEN), 0);
    }
    std::array<char, 4096> events{};

    play.walk(Right, 4);
    EXPECT_EQ(read(watcher, events.data(), events.size()), -1);
    play.use();
    EXPECT_GT(read(watcher, events.data(), events.size()), 0) << "the text box is read";
    close(watcher);
}

// All three NPCs share definition 0, which lets itself be pushed up only. Walking down therefore
// leaves npc[1] in place, and walking up moves npc[0] from row 4 to row 3. A second push fails
// because npc[2] stands in row 2, so the leader gets no further than row 4.
TEST(NPCs, ArePushedOnlyTheirWayAndNotOntoEachOther) {
    Game game;
    Game::Map& map = game.maps[0];
    map.place_npc(0, 5, 4);
    map.npc_defs[0][NPCField::Pushability] = ordinal(Pushability::Up);
    map.npc_defs[0][NPCField::Speed] = 4;
    map.place_npc(0, 5, 6);
    map.place_npc(0, 5, 2);
    Play play(game);
    play.walk(Down);
    play.walk(Up);
    // A push only starts the NPC's step; at speed 4 it needs these ticks to reach its tile.
    play.step(5);
    EXPECT_EQ(Play::tile(), (Point{5, 5}));
    EXPECT_EQ(position(npc[0]), (Point{100, 60}));
    EXPECT_EQ(position(npc[1]), (Point{100, 120}));
    play.walk(Up, 2);
    play.step(5);
    EXPECT_EQ(Play::tile(), (Point{5, 4}));
    EXPECT_EQ(position(npc[0]), (Point{100, 60}));
}

TEST(NPCs, TurnAtAWallByTheirMoveType) {
    Game game;
    add_walker(game.maps[0], {2, 0}, Up, MoveType::Pace);
    add_walker(game.maps[0], {10, 0}, Up, MoveType::RightTurns);
    add_walker(game.maps[0], {8, 0}, Up, MoveType::LeftTurns);
    add_walker(game.maps[0], {15, 0}, Up, MoveType::WalkInPlace, 0);
    Play play(game);  // one tick to turn, and two of the step
    // Three more ticks complete the five of the step, 5 x 4 = 20 pixels. The pacer has turned back
    // down, and the others have gone right and left. The last one has speed 0 and stays put, but
    // its frame has advanced once in each of the six ticks, modulo 4.
    play.step(3);
    EXPECT_EQ(position(npc[0]), (Point{40, 20}));
    EXPECT_EQ(position(npc[1]), (Point{220, 0}));
    EXPECT_EQ(position(npc[2]), (Point{140, 0}));
    EXPECT_EQ(position(npc[3]), (Point{300, 0}));
    EXPECT_EQ(npc[3].frame, 6 % 4);
}

// Walls on all sides keep the NPC on its tile, so only its turning varies.
TEST(NPCs, OneThatTurnsAtRandomTriesEveryWayOut) {
    Game game;
    add_walker(game.maps[0], {10, 5}, Up, MoveType::RandomTurns);
    game.maps[0].set_pass(10, 5, pass::all_walls);
    Play play(game);
    std::set<int> turns;
    for (int tick = 0; tick < 60; ++tick) {
        const Direction before = npc[0].direction;
        play.step();
        // Records the turn relative to the previous direction. floormod keeps it within 0 to 3:
        // from ordinal 3 to ordinal 0 the difference is -3, which becomes 1. A 0 means that it
        // kept its direction.
        turns.insert(floormod(ordinal(npc[0].direction) - ordinal(before), 4));
    }
    EXPECT_THAT(turns, ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(position(npc[0]), (Point{200, 100}));
}

TEST(NPCs, APacerLingersAtTheLeaderUntilItsLastFrame) {
    Game game;
    add_walker(game.maps[0], {10, 10}, Left, MoveType::Pace);
    Play play(game);
    // Replacing the whole instance also clears its frame and any step in progress, so the ticks
    // already run do not count. The frame then goes 1, 2, 3, and the pacer turns only on the third
    // tick, when it shows the last of its four frames.
    npc[0] = {.x = 120, .y = 100, .kind = 0, .direction = Left};
    play.step(2);
    EXPECT_EQ(npc[0].direction, Left);
    play.step();
    EXPECT_EQ(npc[0].direction, Right);
    EXPECT_EQ(npc[0].x, 120);
}

// Calls move_npcs directly instead of running the whole loop, so that nothing else changes between
// two tries.
TEST(NPCs, WanderersSetOffLessOftenBesideTheLeader) {
    Game game;
    add_walker(game.maps[0], {6, 5}, Up, MoveType::Wander);
    add_walker(game.maps[0], {15, 5}, Up, MoveType::Wander);
    OpenGame open(game);
    prepare_map(open.play);
    const NPCInsts at_rest = npc;
    std::array<int, 2> tries{};
    for (int tick = 0; tick < 1000; ++tick) {
        // Putting both NPCs back at rest makes each tick an independent try, in which the frame
        // adds 1 if the NPC set off and 0 if not.
        npc = at_rest;
        move_npcs(open.play);
        for (int n : {0, 1}) tries[n] += npc[n].frame;  // it advances even when the way is blocked
    }
    // The expected counts are chances of 1 in 20 beside the leader and 1 in 4 further away. The
    // standard deviations are about 7 and 14, so the margins allow more than three of them for
    // chance.
    EXPECT_NEAR(tries[0], 50, 25);
    EXPECT_NEAR(tries[1], 250, 50);
}

// From column 18 the leader in column 2 is 4 tiles away across the edge but 16 the other way. The
// chaser must therefore cross to column 0, and the one that flees must go left to column 15.
TEST(NPCs, ChaseAndFleeAcrossTheEdgeOfAWrappingMap) {
    Game game;
    game.start_at(2, 5);
    Game::Map& map = game.maps[0];
    map.def[MapField::EdgeMode] = ordinal(EdgeMode::Wrap);
    // Walls above and below turn rows 3 and 8 into corridors, so the NPCs can move only sideways
    // and x alone shows which way they chose.
    for (int x = 0; x < 20; ++x) {
        for (int y : {3, 8}) map.set_pass(x, y, pass::wall_up | pass::wall_down);
    }
    add_walker(map, {18, 3}, Up, MoveType::Chase);
    add_walker(map, {18, 8}, Up, MoveType::Avoid);
    Play play(game);
    ASSERT_TRUE(play.step_until([] { return npc[0].x == 0; }, 40));
    ASSERT_TRUE(play.step_until([] { return npc[1].x == 300; }, 40));
}

TEST(NPCs, UseGivesTheItemStartsTheScriptAndVanishesAfterTheBox) {
    Game game;
    game.scripts[1] = recorder();
    game.maps[0].add_npc(1, 1);
    NPCDef& chest = game.maps[0].add_npc(5, 6, Left);
    // The item is stored as its number plus one. The one-time word 3 stands for tag 1003, which is
    // set at once on use, while the NPC stays visible until its box is closed.
    chest[NPCField::Item] = game.items.add({.name = "Key"}) + 1;
    chest[NPCField::Script] = 1;
    chest[NPCField::ScriptArgument] = 42;
    chest[NPCField::OneTimeUse] = 3;
    chest[NPCField::Facing] = ordinal(Facing::FaceHeroAndBack);
    chest[NPCField::TextBox] = game.boxes.add({});
    Play play(game);
    play.use();
    EXPECT_EQ(itemcount(1), 1);
    EXPECT_THAT(recorded(), ElementsAre(1, 42, -2, 0));
    EXPECT_TRUE(tag.has(1003));
    EXPECT_TRUE(npc[1].visible());
    EXPECT_EQ(npc[1].direction, Up);
    play.dismiss_box();
    EXPECT_FALSE(npc[1].visible());
    EXPECT_EQ(itemcount(1), 1) << "the key that closes the box does not use the NPC";

    // With the word at 0, the tag that is still set no longer hides the NPC, and the refresh
    // brings it back. It can then be seen turning back to Left after the box, which was hidden
    // before because it vanished.
    npctype[1][NPCField::OneTimeUse] = 0;
    refresh_npc_visibility();
    npc[1].direction = Left;
    play.use();
    play.dismiss_box();
    EXPECT_EQ(npc[1].direction, Left);
}

// The NPC's text box word always becomes the box number; only a word of 0 refreshes who is seen.
TEST(NPCs, ABoxWordBelowOneShowsNoBoxButIsTheBoxNumber) {
    // Each case has a tag of its own, as tags outlive a play within one process.
    for (const auto& [word, one_time] : {std::pair{0, 3}, {-3, 4}}) {
        Game game;
        game.maps[0].add_npc(1, 1);
        NPCDef& ghost = game.maps[0].add_npc(5, 6, Left);
        ghost[NPCField::OneTimeUse] = one_time;
        ghost[NPCField::TextBox] = word;
        Play play(game);
        // Starts from a number that neither case expects, so a word that was not copied would be
        // noticed.
        boxnum = 5;
        play.use();
        EXPECT_EQ(boxnum, word);
        EXPECT_EQ(boxshown, box_closed) << word;
        EXPECT_EQ(talknpc, none) << word;
        EXPECT_EQ(npc[1].visible(), word != 0) << word;
    }
}

TEST(NPCs, AScriptUsesOneWithoutTurningItToTheLeader) {
    Game game;
    game.scripts[1] = recorder();
    NPCDef& sign = game.maps[0].add_npc(5, 6, Left);
    sign[NPCField::Script] = 1;
    sign[NPCField::ScriptArgument] = 8;
    sign[NPCField::TextBox] = game.boxes.add({.lines = {"Read me"}});
    Play play(game);
    // Asks for the NPC by its index, and the next tick carries the request out. This path runs the
    // script and the box just as the use key does, but leaves the direction alone.
    wantusenpc = 0;
    play.step();
    EXPECT_TRUE(shows("Read me"));
    EXPECT_EQ(npc[0].direction, Left);
    play.dismiss_box();
    EXPECT_THAT(recorded(), ElementsAre(1, 8, -1, 0));
    EXPECT_EQ(npc[0].direction, Left);
    play.use();
    EXPECT_EQ(npc[0].direction, Up) << "the use key turns it";
}

// After two ticks at speed 4 the NPC is 8 pixels off its tile, to one side and then to the other.
// Using it puts it back on that tile and cancels the rest of its step.
TEST(NPCs, OneThatIsWalkingAwayComesBackWhenUsed) {
    Game game;
    game.maps[0].add_npc(5, 6)[NPCField::Speed] = 4;
    Play play(game);
    for (int offset : {20, -20}) {
        npc[0].walkx = offset;
        play.step(2);
        play.use();
        EXPECT_EQ(position(npc[0]), (Point{100, 120}));
        EXPECT_FALSE(npc[0].walking());
    }
}

// The use key does nothing to a step-on NPC. That NPC does not block the way and runs its script
// when the leader arrives on its tile, while the touch NPC runs its script when bumped into and
// keeps the leader in row 6.
TEST(NPCs, StepOnAndTouch) {
    Game game;
    game.scripts[1] = recorder();
    for (const auto& [y, activation] : {std::pair{6, Activation::StepOn}, {7, Activation::Touch}}) {
        NPCDef& kind = game.maps[0].add_npc(5, y);
        kind[NPCField::Activation] = ordinal(activation);
        kind[NPCField::Script] = 1;
        kind[NPCField::ScriptArgument] = y;
    }
    Play play(game);
    play.use();
    EXPECT_EQ(global[0], 0);
    play.walk(Down);
    play.step();
    EXPECT_THAT(recorded(), ElementsAre(1, 6, -1, 0));
    play.walk(Down);
    play.step();
    EXPECT_THAT(recorded(), ElementsAre(2, 7, -2, 0));
    EXPECT_EQ(Play::tile(), (Point{5, 6}));
}

// A door right of the start, and on maps 1 and 2 one at (3, 4).
Game maps_with_links(std::vector<DoorLink> links) {
    Game game;
    game.maps[0].add_door(6, 5);
    game.maps[0].links = std::move(links);
    for (int map : {1, 2}) {
        game.maps[map].add_door(3, 4);
        // The members left out are zero, so this link leads back to door 0 of map 0.
        game.maps[map].links = {{.source = 0}};
    }
    return game;
}

// The first link needs tag 5 to be on, which it is not, so the second is taken. All the heroes
// arrive together on the door's tile, so the last follower's position is checked as well as the
// leader's.
TEST(Doors, FirstLinkWhoseTagsHoldIsTaken) {
    Game game =
        maps_with_links({{.source = 0, .map = 1, .condition2 = 5}, {.source = 0, .map = 2}});
    game.scripts[1] = recorder();
    game.maps[2].def[MapField::AutorunScript] = 1;
    game.maps[2].def[MapField::AutorunArgument] = 9;
    Play play(game);
    play.walk(Right);
    EXPECT_EQ(play.map(), 2);
    EXPECT_EQ(hero_mover(0).position(), (Point{60, 80}));
    EXPECT_EQ(hero_mover(3).position(), (Point{60, 80}));
    EXPECT_THAT(recorded(), ElementsAre(1, 9, 0, 0));
    EXPECT_TRUE(fadedin);
}

// A condition of -5 holds while tag 5 is off, so the first crossing tries map 50. Once the tag is
// set, the second crossing falls through to the link with door 100. Each failure leaves the party
// on map 0, free to walk on.
TEST(Doors, LinksToNowhereAreLoggedAndPlayGoesOn) {
    Play play(maps_with_links(
        {{.source = 0, .map = 50, .condition1 = -5}, {.source = 0, .destination = 100, .map = 1}}));
    play.walk(Right, 2);
    tag.set(5);
    play.walk(Left, 2);
    wantdoor = 100;
    wantusenpc = 300;
    play.step();
    EXPECT_EQ(play.map(), 0);
    EXPECT_EQ(Play::tile(), (Point{5, 5}));
    EXPECT_THAT(log_lines(),
                testing::IsSupersetOf(
                    {"follow_door_link: invalid map 50", "use_npc: invalid NPC 300",
                     "follow_door_link: invalid door 100", "use_door: invalid door 100"}));
}

// Only the NPC state is set to be kept, so the moved NPC is found where it was left, while the
// changed tile is read afresh. The extra tile walked on map 1 gets the party off the door, so that
// it can step back onto it.
TEST(Doors, AMapKeepsItsChangesOnlyWhenItAsksTo) {
    Game game = maps_with_links({{.source = 0, .map = 1}});
    game.maps[0].add_npc(1, 1);
    game.maps[0].def[MapField::NPCStateMode] = ordinal(StateMode::Keep);
    Play play(game);
    npc[0].x = 200;
    writetilebyte(maptiles, 0, 0, 0, 9);
    play.walk(Right, 2);
    ASSERT_EQ(play.map(), 1);
    play.walk(Left);
    ASSERT_EQ(play.map(), 0);
    EXPECT_EQ(npc[0].x, 200);
    EXPECT_EQ(readtilebyte(maptiles, 0, 0), 0);
}

// Vehicle 0 waits right of the start, on a strip of terrain A that runs to the map's edge.
Game with_vehicle(const VehicleDef& vehicle) {
    Game game;
    game.vehicles[0] = vehicle;
    // The vehicle is stored as its number plus one, so 1 means vehicle 0.
    game.maps[0].add_npc(6, 5)[NPCField::Vehicle] = 1;
    for (int x = 6; x < 20; ++x) game.maps[0].set_pass(x, 5, pass::terrain_a);
    return game;
}

// The vehicle blocks the walk, which therefore only turns the leader to it. Riding is already true
// while the party climbs aboard, so the wait goes on until no phase is left. A failed ASSERT here
// ends this helper but not the test that called it.
void board(Play& play, Direction way = Right) {
    play.walk(way);
    play.use();
    ASSERT_TRUE(ride.riding);
    ASSERT_TRUE(play.step_until([] { return !ride.phase.any(); }, 50));
}

TEST(Vehicles, ABoatKeepsToWaterAndLandsThePartyAhead) {
    Game game = with_vehicle({.speed = 3,
                              .flags = {VehicleFlag::StepOffAhead, VehicleFlag::WalkToTileAhead},
                              .cancel_button = vehicle_button::main_menu,
                              .riding_tag = 8,
                              .on_mount = -1,
                              .blocked_by = Terrain::NotA,
                              .dismount_to = Terrain::NotA});
    game.scripts[1] = recorder();
    Play play(game);
    board(play);
    play.press(Key::Right);
    // The press and this step are two ticks at 10 pixels, one whole tile. The negative on_mount
    // runs script 1, which is what raises the count.
    play.step();
    EXPECT_EQ(position(npc[0]), (Point{140, 100})) << "a stored speed of 3 is 10";
    EXPECT_TRUE(tag.has(8));
    EXPECT_EQ(global[0], 1);
    play.use();
    play.step(10);
    EXPECT_TRUE(ride.riding) << "there is water ahead";
    play.cancel();
    EXPECT_EQ(menutop(), 0);
    play.cancel();

    // Land refuses the boat, so the walk only turns it up, toward a tile where landing is allowed.
    // The party steps onto that tile, the boat stays behind, and the leader's own speed and the
    // riding tag are restored.
    play.walk(Up);
    EXPECT_EQ(Play::tile(), (Point{7, 5}));
    play.use();
    ASSERT_TRUE(play.step_until([] { return !ride.riding; }, 20));
    play.step(5);
    EXPECT_EQ(leader_position(), (Point{140, 80}));
    EXPECT_EQ(position(npc[0]), (Point{140, 100}));
    EXPECT_EQ(herospeed[0], 4);
    EXPECT_FALSE(tag.has(8));
    EXPECT_EQ(global[0], 2) << "the mount action comes again";
}

// The leader stands on plain ground while boarding requires terrain A. The refusal must not touch
// the riding tag, and the item and the text box of the same NPC are still handled.
TEST(Vehicles, GroundThatRefusesBoardingLeavesTheRestOfTheUse) {
    Game game = with_vehicle({.speed = 4, .riding_tag = 8, .mount_from = Terrain::A});
    NPCDef& boat = game.maps[0].npc_defs[0];
    boat[NPCField::Item] = game.items.add({.name = "Oar"}) + 1;
    boat[NPCField::TextBox] = game.boxes.add({.lines = {"Not from here"}});
    Play play(game);
    play.walk(Right);
    play.use();
    EXPECT_FALSE(ride.riding);
    EXPECT_FALSE(tag.has(8));
    EXPECT_EQ(itemcount(1), 1);
    EXPECT_TRUE(shows("Not from here"));
}

TEST(Vehicles, BoardingAndLandingWorkBesideAndAcrossTheEdge) {
    Game game = with_vehicle(
        {.speed = 4, .flags = {VehicleFlag::StepOffAhead, VehicleFlag::WalkToTileAhead}});
    game.start_at(1, 5);
    // Moves the vehicle to column 0, so that its rider faces the edge when trying to land. With
    // wrapping switched on, the tile ahead is column 19, at x 380.
    game.maps[0].npcs[0].x = 0;
    Play play(game);
    board(play, Left);
    play.use();
    play.step(10);
    EXPECT_TRUE(ride.riding && !ride.phase.any()) << "there is nothing beyond the edge";
    gmap[MapField::EdgeMode] = ordinal(EdgeMode::Wrap);
    play.use();
    ASSERT_TRUE(play.step_until([] { return !ride.riding; }, 10));
    EXPECT_EQ(leader_position(), (Point{380, 100}));
}

TEST(Vehicles, AnAirshipRisesAgainWhereItCannotLand) {
    Play play(with_vehicle({.speed = 4, .dismount_to = Terrain::NotA, .elevation = 10}));
    board(play);
    // Point 15 of the trail belongs to the last follower, three places of five points each behind
    // the leader, so the whole party is at full height.
    EXPECT_EQ(trailz[15], 10);
    std::vector<int> heights;
    play.press(Key::Space);
    for (int tick = 0; tick < 11; ++tick) {
        play.step();
        heights.push_back(trailz[0]);
    }
    // The airship sinks to 0 in six ticks, finds terrain A, which it may not land on, and climbs
    // back to 10, where it stays. One tile further down the ground is plain, and the same key ends
    // the ride.
    EXPECT_THAT(heights, ElementsAre(9, 8, 7, 5, 3, 0, 4, 7, 9, 10, 10));

    play.walk(Down);
    play.press(Key::Space);
    play.step(5);
    play.press(Key::Esc);  // on the very tick of leaving
    EXPECT_FALSE(ride.riding);
    play.walk(Down);
    EXPECT_EQ(Play::tile(), (Point{6, 7}));
}

// Saves in the middle of a step and loads after it has ended. The party must be on the tile it was
// heading for, not between tiles; the second round starts from the position loaded in the first.
TEST(SavingOnTheWay, AStepIsLoadedAsFinished) {
    Play play(Game{});
    for (const auto& [arrow, end] :
         {std::pair{Key::Right, Point{120, 100}}, std::pair{Key::Up, Point{120, 80}}}) {
        play.press(arrow);
        play.tap(Key::F2);
        play.step(5);
        play.tap(Key::F3);
        play.step(5);
        EXPECT_EQ(leader_position(), end);
    }
}

TEST(SavingOnTheWay, BoardingAndLandingEndWhereTheyWereGoing) {
    Play play(with_vehicle(
        {.speed = 4, .flags = {VehicleFlag::StepOffAhead, VehicleFlag::WalkToTileAhead}}));
    const auto use_and_save = [&](RidePhase phase, int ticks_between) {
        play.press(Key::Space);
        play.step(ticks_between);
        play.press(Key::F2);
        ASSERT_TRUE(ride.phase.has(phase));
        // Lets the live game run on past the saved moment, so that a later load has something to
        // undo.
        play.step(10);
    };
    const auto load = [&] {
        play.tap(Key::F3);
        play.step(100);
    };
    board(play);
    play.walk(Right, 4);
    // The party was at (10, 5) and steps ashore to (11, 5), x 220. A second landing at (200, 60)
    // follows before loading, so a load that used the most recent landing instead of the saved one
    // would fail.
    use_and_save(RidePhase::WalkingAshore, 2);
    board(play, Left);
    play.walk(Up);
    play.use();
    play.step(10);
    ASSERT_EQ(leader_position(), (Point{200, 60})) << "the latest landing is somewhere else";
    load();
    EXPECT_FALSE(ride.riding);
    EXPECT_EQ(leader_position(), (Point{220, 100}));

    npc[0].x = 240;  // the map has the vehicle elsewhere
    use_and_save(RidePhase::Boarding, 0);
    load();
    EXPECT_TRUE(party_aboard());
    EXPECT_EQ(leader_position(), (Point{240, 100}));
    EXPECT_EQ(position(npc[0]), (Point{240, 100}));
}

TEST(SavingOnTheWay, ARideIsSavedWithTheWordsOfItsVehicleAsTheyAre) {
    Play play(with_vehicle({.speed = 4, .unread = -9, .riding_tag = 8, .elevation = 6}));
    board(play);
    play.tap(Key::F2);
    const std::vector<int> file = read_words(savefile);
    ASSERT_EQ(file.size(), (quick_save_slot + 1) * 30000);
    // Skips the earlier slots of 30000 words each, then goes to the ride's words within the quick
    // save. Distinct values mark their places in the record: -9 must come back at index 10, the
    // tag at 14 and the elevation at 21.
    const auto saved = file.begin() + quick_save_slot * 30000 + 15000 + 6038;
    EXPECT_THAT(std::vector(saved, saved + 22),
                ElementsAre(-1, 0, 0, 0, 0, 0, 0, 4, 4, 0, -9, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 6));
}

// A door taken to another tile of the same map keeps the party aboard, but one to map 1 puts it
// off. The positive on_dismount opens text box 1, where a negative on_mount would run a script.
TEST(Vehicles, OnlyADoorToAnotherMapEndsTheRide) {
    Game game = with_vehicle({.speed = 4, .on_dismount = 1});
    game.boxes[1].lines[0] = "All ashore";
    game.maps[0].add_door(7, 5);
    game.maps[0].add_door(12, 5);
    game.maps[1].add_door(2, 2);
    game.maps[0].links = {{.source = 0, .destination = 1}, {.source = 1, .map = 1}};
    Play play(game);
    board(play);
    play.walk(Right);
    EXPECT_EQ(Play::tile(), (Point{7, 5})) << "this vehicle passes doors by";
    wantdoor = 0;
    play.step(2);
    EXPECT_EQ(Play::tile(), (Point{12, 5}));
    EXPECT_TRUE(ride.riding);
    wantdoor = 1;
    play.step(2);
    EXPECT_FALSE(ride.riding);
    EXPECT_TRUE(shows("All ashore"));
}

TEST(Encounters, TheCountdownRunsOnTilesWithASetAndAScriptMayStandIn) {
    Game game;
    game.scripts[1] = recorder();
    game.formation_sets[2].rate = 30;
    // Only the last slot of the set is filled, so the choice must find formation 7 wherever it
    // begins to look.
    game.formation_sets[2].formations[19] = 7;
    game.maps[0].def[MapField::InsteadOfBattleScript] = 1;
    game.maps[0].set_encounters(6, 5, 2);
    game.maps[0].set_encounters(8, 5, 2);
    game.maps[0].set_encounters(9, 5, 0);
    Play play(game);
    int& countdown = play.state().battlecountdown;
    countdown = 50;
    // Only the first of the two tiles has a set, so the countdown drops once, from 50 to 20. On
    // the tile without a set even a countdown of 0 starts nothing.
    play.walk(Right, 2);
    EXPECT_EQ(countdown, 20);
    countdown = 0;
    play.step(3);
    EXPECT_EQ(countdown, 0);
    play.walk(Right);
    play.step();
    // The script gets the formation, 7, and the set counted from one, so set 2 arrives as 3.
    // Standing in for the battle still draws a new countdown.
    EXPECT_THAT(recorded(), ElementsAre(1, 7, 3, 0));
    EXPECT_TRUE(inrange(countdown, 40, 159));

    play.walk(Right);
    countdown = 0;
    play.step(2);
    EXPECT_EQ(global[0], 1) << "the set is empty";
    EXPECT_NE(countdown, 0);
    EXPECT_EQ(lastformation, none);
}

// The missing layer brings up a message that waits for a key; after that, the map can be walked as
// usual.
TEST(Encounters, AMapWithoutItsLayerOfSetsIsReportedAndCanBePlayed) {
    Game game = maps_with_links({{.source = 0, .map = 1}});
    game.omitted_lumps = {".e01"};
    Play play(game);
    play.walk(Right);
    EXPECT_TRUE(shows("Oh no! Map1 foemap is missing"));
    play.tap(Key::A);
    play.walk(Down);
    EXPECT_EQ(Play::tile(), (Point{3, 5}));
}

enum class Road { Random, TextBox, Script };
class BattleRoads : public testing::TestWithParam<Road> {};

// Checks that each way into a battle leaves the map's live state as it was: the moved NPC, the
// song started by hand and the faded-in screen. The countdown is drawn anew in every case, even
// when it was not what began the battle.
TEST_P(BattleRoads, LeadBackToTheMapAsItWas) {
    Game game;
    game.scripts[1] = recorder();
    game.scripts[2] = plot::compile({plot::Inc(plot::Global(9))});
    game.songs[3].name = "Tune";
    game.formations[1] = game.formations[0];
    game.formation_sets[0].formations[0] = 1;
    game.boxes[1].actions.battle = {-1, 1};
    Game::Map& map = game.maps[0];
    map.set_encounters_everywhere(0);
    map.add_npc(1, 1);
    map.def[MapField::Song] = -1;
    map.def[MapField::AfterBattleScript] = 1;
    Play play(game);
    play_song(3);
    npc[0].x = 200;
    // A 0 brings the random battle without a step, while 500 keeps it from getting in before the
    // other two.
    play.state().battlecountdown = GetParam() == Road::Random ? 0 : 500;
    if (GetParam() == Road::Script) wantbattle = 1;
    if (GetParam() == Road::TextBox) {
        wantbox = 1;
        play.dismiss_box();
    }
    ASSERT_TRUE(play.step_until([] { return lastformation == 1; }, 10));

    timerslot[0] = {.speed = 1, .trigger = 2, .flags = 1};
    ASSERT_TRUE(play.step_until([] { return global[0] == 1; }, 100));
    play.step(3);
    EXPECT_THAT(recorded(), ElementsAre(1, 1, 0, 0));
    EXPECT_EQ(global[9], GetParam() == Road::Random ? 1 : 0) << "the timer's script";
    EXPECT_EQ(cursong, 3);
    EXPECT_EQ(npc[0].x, 200);
    EXPECT_TRUE(inrange(play.state().battlecountdown, 40, 159));
    EXPECT_TRUE(fadedin);
}

INSTANTIATE_TEST_SUITE_P(All, BattleRoads,
                         testing::Values(Road::Random, Road::TextBox, Road::Script));

// The vehicle stores its set as number plus one, so 256 is reported as 255. The ride continues
// although no battle can be chosen.
TEST(Encounters, AVehiclesSetThatDoesNotExistIsLogged) {
    Play play(with_vehicle({.speed = 4, .formation_set = 256}));
    board(play);
    play.state().battlecountdown = 0;
    play.walk(Right);
    EXPECT_EQ(Play::tile(), (Point{7, 5}));
    EXPECT_THAT(log_lines(), Contains("random encounter: invalid formation set 255"));
}

}  // namespace
}  // namespace quendral
