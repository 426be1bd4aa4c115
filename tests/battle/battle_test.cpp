// Whole battles, played by keys.
#include "battle/battle.h"

#include <cstdint>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/arena.h"
#include "battle/draw_sprites.h"
#include "battle/running_away.h"
#include "core/util/word_stack.h"
#include "data/state/script_memory.h"
#include "gamebuilder/script.h"
#include "support/play.h"
#include "world/song.h"
#include "world/timers.h"

namespace quendral {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

// in_battle() takes this colour in the bottom left corner as proof that a battle is on screen, so
// no map used here may show colour 33 at that spot.
constexpr int backdrop_color = 33;

// The hero is ready at once, and kills the enemy with one blow that costs 3 MP.
Game skirmish() {
    Game game;
    game.attacks[0] = sure_blow();
    game.attacks[0].mp_cost = 3;
    game.attacks[1] = sure_blow();
    // Speed is set alike at both ends of the level range, so that gaining levels doesn't change
    // how soon the hero is ready.
    game.heroes[0].level0[Stat::Speed] = game.heroes[0].level99[Stat::Speed] = 1000;
    game.backdrops[0] = Game::Solid{backdrop_color};
    game.items[1].name = "Gem";
    return game;
}

// Gives the enemy attack 1, the copy of the sure blow without an MP cost. The blow takes the
// attack stat as it is, so a damage of 1 brings the hero from 100 HP to 99, and 100 kills at once.
// A speed of 50 still leaves the hero, at 1000, time to act first.
void arm_enemy(Game& game, int damage) {
    game.enemies[0].attacks[0] = 1;
    game.enemies[0].stats[Stat::Attack] = damage;
    game.enemies[0].stats[Stat::Speed] = 50;
}

bool in_battle() {
    return pixel(0, 199) == backdrop_color;
}

// ASSERT_TRUE leaves just this function. When the text doesn't turn up within 150 steps the
// failure is recorded, but the calling test carries on with its next line.
void await(Driver& driver, std::string_view text) {
    ASSERT_TRUE(driver.step_until([&] { return shows(text); }, 150)) << text;
}

// Waits for the attack's name in the menu first, since a key sent before the hero can choose would
// be lost.
void strike(Driver& driver) {
    await(driver, "Blow");
    driver.tap(Key::Space, 2);
}

struct Result {
    bool won = false;
    bool fatal = false;
};

// The order of the bases matters. They are built from left to right and destroyed in reverse, so
// the game is open and the Result exists before Driver gets the function that uses both, and they
// outlive it. With Driver first, the battle could write its outcome into an object that isn't
// there yet.
struct Fight : OpenGame, Result, Driver {
    // The function given to Driver holds its own copies of prepare and formation, because it can
    // still be running after the constructor's arguments are gone. The result is held by
    // reference, so that a test can read won and fatal from the Fight itself.
    explicit Fight(const Game& game, const std::function<void()>& prepare = {}, int formation = 0)
        : OpenGame(game), Driver([=, &result = static_cast<Result&>(*this)] {
              createstack();
              // Changes to the party and to global state belong in prepare: it runs once the game
              // is open and just before the battle reads them. An empty function is skipped, as
              // calling it would throw.
              if (prepare) prepare();
              result.won = run_battle(formation, result.fatal);
          }) {}

    // Waits for a line of the victory box, and dismisses it.
    void read(std::string_view text, int y) {
        await(*this, text);
        step(3);
        // The line is centred on a 320 pixel screen in letters 8 pixels wide. "Found a Sword" has
        // 13 letters, so it starts at 160 - 52 = 108. The outline moves the text itself one pixel
        // right and down, hence 109 and y + 1.
        const int x = 160 - 4 * static_cast<int>(text.size());
        EXPECT_THAT(find_text(text), Optional(TextSpot{x + 1, y + 1, uicolors[Ui::Text]})) << text;
        tap(Key::Enter);
    }
};

// One blow at all targets kills two of enemy 0 and one of enemy 1. The lines must come in a fixed
// order: gold and experience, levels, spells, items. Each read() dismisses one box, so a line that
// is added, dropped or moved in the victory sequence stops the test at that point.
TEST(Battle, AVictoryTellsOfEachRewardInTurn) {
    Game game = skirmish();
    line_up(game, {0, 0, 1});
    game.attacks[0].target_setting = TargetSetting::All;
    game.attacks[2].name = "Spark";
    // The spell in slot 23 is attack 2, learnt at level 1, which the hero reaches in this fight.
    // Pupil's lists are emptied below, so that a single line about learning appears.
    game.heroes[0].lists[2].spells[23] = {2, 1};
    game.heroes[0].level99[Stat::HP] = 1089;
    game.heroes[1] = game.heroes[0];
    game.heroes[1].name = "Pupil";
    game.heroes[1].lists = {};
    game.enemies[0].gold = 6;
    game.enemies[0].dropped = {1, 100};
    game.enemies[1].experience = 101;
    game.enemies[1].dropped = {0, 100};
    // The setting is one higher than the song's number, so 3 plays song 2. Map songs are stored in
    // the same way, but the song of a formation is not.
    game.gen[Gen::VictorySong] = 3;
    Fight fight(game, [] {
        partyaddhero(1, 1);
        partyaddhero(1, 2);
        // With 21 points in hand, the 50 from this fight make 71, enough for two levels. The hero
        // starts from 0 and gets one.
        heroexp[1].gathered = 21;
        // The fallen member in slot 2 takes no share: 101 points among the two who stand are 50
        // each, and the odd point is lost.
        herostat[2].current[Stat::HP] = 0;
    });

    strike(fight);
    await(fight, "Found 12 Gold!");
    EXPECT_EQ(cursong, 2);
    fight.read("Gained 50 Exp!", 28);
    EXPECT_TRUE(shows("Level up for Hero"));
    fight.read("2 levels for Pupil", 22);
    fight.read("Hero learned Spark", 22);
    fight.read("Found 2 Gem", 22);
    fight.read("Found a Sword", 22);

    ASSERT_TRUE(fight.step_until_finished(3));
    EXPECT_TRUE(fight.won);
    EXPECT_EQ(gold, 12);
    EXPECT_EQ(itemcount(1), 2);
    // 50 points less the 30 that the first level costs.
    EXPECT_EQ(heroexp[0].gathered, 20);
    EXPECT_EQ(heroexp[2].gathered, 0);
    EXPECT_GT(herostat[0].maximum[Stat::HP], 100);
    // Gaining a level refills all stats, including the 3 MP that the blow cost.
    EXPECT_EQ(herostat[0].current, herostat[0].maximum);
    EXPECT_EQ(herostat[1].current, herostat[1].maximum);
}

// Without gold, experience, levels or items there is no box to dismiss, so the battle has to end
// by itself. The empty log also shows that a normal fight reports no problems.
TEST(Battle, AVictoryWithNothingToTellNeedsNoKey) {
    Fight fight(skirmish());
    strike(fight);
    ASSERT_TRUE(fight.step_until_finished(100));
    EXPECT_TRUE(fight.won);
    EXPECT_EQ(herostat[0].current[Stat::MP], 17);
    EXPECT_THAT(log_lines(), IsEmpty());
}

TEST(Battle, AVictoryForgetsWhatAnEmptySlotLearnt) {
    // Slot 1 has no hero, yet its mask has a bit set. The victory must clear it as well, or a hero
    // who joins there later could be credited with that spell.
    Fight fight(skirmish(), [] { learnmask[1].set(5); });
    strike(fight);
    ASSERT_TRUE(fight.step_until_finished(100));
    EXPECT_TRUE(learnmask[1].none());
}

// The cap stops what a win brings in but takes nothing away. Gold below 0 costs the party, and
// nothing raises a purse that is below 0.
TEST(Battle, AVictoryAddsItsGoldWithinLimits) {
    // Each row is the purse before, the gold found and the purse after. 999,999,990 + 50 stops at
    // a billion, while a purse of 1.5 billion stays as it is. Finding 0 leaves -10 alone instead
    // of lifting it to 0. The row near INT32_MIN must stop at the lowest value and not wrap round
    // to a large positive one.
    for (const auto& [before, found, after] : {std::array{999'999'990, 50, 1'000'000'000},
                                               {1'500'000'000, 50, 1'500'000'000},
                                               {100, -30, 70},
                                               {20, -50, -30},
                                               {100, -150, -50},
                                               {-10, 0, -10},
                                               {-10, 5, -5},
                                               {INT32_MIN + 10, -50, INT32_MIN},
                                               {1'500'000'000, -50, 1'499'999'950}}) {
        Game game = skirmish();
        game.enemies[0].stats[Stat::HP] = -5;  // counts as dead
        game.enemies[0].gold = found;
        Fight fight(game, [start = before] { gold = start; });
        fight.tap(Key::Enter, 20);
        EXPECT_TRUE(fight.won);
        EXPECT_EQ(gold, after);
    }
}

TEST(Battle, AFoundItemWithoutANameIsAddedOnce) {
    Game game = skirmish();
    game.items[1].name = "";
    game.enemies[0].dropped = {1, 100};
    Fight fight(game);
    strike(fight);
    await(fight, "Found a");
    // No key is pressed, so the box stays up for these ticks. The item must be added once on
    // reaching the line and not on each tick that shows it.
    fight.step(5);
    EXPECT_EQ(itemcount(1), 1);
}

// Both sides are down here, and the loss must be found before the win. No step is needed, because
// the first tick has already run when the Fight is built.
TEST(Battle, AFallenPartyLosesOnTheFirstTickEvenAgainstNobody) {
    Game game = skirmish();
    line_up(game, {none});
    Fight fight(game, [] { herostat[0].current[Stat::HP] = 0; });
    EXPECT_TRUE(fight.finished());
    EXPECT_FALSE(fight.won);
    EXPECT_TRUE(fight.fatal);
}

TEST(Battle, RecordsThatDoNotExistMakeAnEmptyBattle) {
    Game game = skirmish();
    line_up(game, {30000});
    // Formation 0 exists but names an enemy that doesn't. The other two numbers, one below the
    // range and one above it, have no formation at all. With the hero alive, all three count as
    // won.
    for (int formation : {0, -1, 30000}) {
        Fight fight(game, {}, formation);
        EXPECT_TRUE(fight.step_until_finished(50));
        EXPECT_TRUE(fight.won);
    }
}

TEST(Battle, MissingPicturesAreLoggedAndTheFightGoesOn) {
    Game game = skirmish();
    game.omitted_lumps = {".pt0", ".pt1", ".pt5", ".pt6"};
    Fight fight(game);
    strike(fight);
    EXPECT_TRUE(fight.step_until_finished(100));
    for (const char* line : {"Couldn't load hero sprite: ", "Failed to load enemy sprite (#0)",
                             "Failed to load attack sprites (#23)", "Could not load weapon"}) {
        EXPECT_THAT(log_lines(), Contains(HasSubstr(line)));
    }
}

TEST(Battle, ASpritesOwnLineComesBeforeItsPalettes) {
    Game game = skirmish();
    game.omitted_lumps = {".pt0", ".pt1", ".pt5", ".pt6"};
    constexpr int missing_palette = 99;
    game.heroes[0].battle_palette = game.enemies[0].palette = missing_palette;
    game.attacks[0].palette = game.items[0].weapon_palette = missing_palette;
    Fight fight(game);
    strike(fight);
    EXPECT_TRUE(fight.step_until_finished(100));
    const std::vector<std::string> lines = log_lines();
    // The numbers after the palette message are sprite slots and not the missing palette 99: 0 is
    // the hero, 4 the first enemy, 12 and 23 are attack sprites, and 24 is the weapon. The palette
    // line must follow its sprite's line directly, so that a reader of the log can tell which
    // picture it belongs to.
    for (const auto& [sprite, palette] : {std::pair{"Couldn't load hero sprite: ", "(#0)"},
                                          {"Failed to load enemy sprite (#0)", "(#4)"},
                                          {"Failed to load attack sprites (#12)", "(#12)"},
                                          {"Failed to load attack sprites (#23)", "(#23)"},
                                          {"Could not load weapon", "(#24)"}}) {
        const auto at = std::ranges::find_if(
            lines, [sprite = sprite](std::string_view line) { return line.starts_with(sprite); });
        ASSERT_LT(std::next(at), lines.end()) << sprite;
        EXPECT_EQ(*std::next(at), fmt::format("Failed to load palette {}", palette)) << sprite;
    }
}

TEST(Battle, TheBackdropCyclesUnlessTheGameCountsNone) {
    Game game = skirmish();
    for (int n = 0; n < 3; ++n) game.backdrops[n] = Game::Solid{n};
    game.formations[0].backdrop = game.formations[0].backdrop_delay = 1;
    game.formations[0].extra_backdrops = 2;
    // Backdrop n is filled with colour n, so the digits name the backdrops. A delay of 1 keeps
    // each for two ticks, and after 2 the count of 3 wraps round to 0. With a count of 0 there is
    // nothing to wrap by, and the battle stays on backdrop 1.
    for (const auto& [count, colors] : {std::pair{3, "12200112"}, {0, "11111111"}}) {
        Fight fight(game, [backdrops = count] { gen[Gen::BackdropCount] = backdrops; });
        std::string seen;  // from the second tick on: the fade-in leaves the first no time to wait
        for (int n = 0; n < 8; ++n, fight.step()) seen += std::to_string(pixel(0, 199));
        EXPECT_EQ(seen, colors);
    }
}

TEST(Battle, PauseStopsEverythingUntilAKey) {
    Game game = skirmish();
    arm_enemy(game, 100);
    Fight fight(game);
    fight.tap(Key::Pause);
    // The armed enemy would kill the hero well within 200 ticks, as the last line of the test
    // confirms, so a battle that is still there shows that the meters stood still too.
    fight.step(200);
    EXPECT_THAT(find_text("PAUSE"), Optional(TextSpot{141, 96, uicolors[Ui::Text]}));
    fight.tap(Key::A);
    EXPECT_TRUE(fight.step_until_finished(200));
}

TEST(Battle, DebugKeysWorkUnlessTheGameForbidsThem) {
    for (const bool allowed : {false, true}) {
        Game game = skirmish();
        game.set_option(GameOption::NoDebugKeys, !allowed);
        Fight fight(game);
        fight.tap_together({Key::F11, Key::Backquote});
        EXPECT_EQ(shows("v=1 dly=0 tm=0 hp=10 dis=0 fm=1"), allowed);
        EXPECT_EQ(legacybattledraw, allowed);
        fight.press(Key::F4);
        EXPECT_EQ(fight.finished(), allowed);
        // Leaving by the debug key is neither a victory nor a defeat.
        EXPECT_FALSE(fight.won || fight.fatal);
    }
}

// Esc is held for the whole time and the battle must still be going on. A ban by the game is
// silent, while one by an enemy tells the player.
TEST(Running, IsRefusedByTheGameOrByAnEnemy) {
    for (const bool by_enemy : {false, true}) {
        Game game = skirmish();
        game.set_option(GameOption::NoRunningAway, !by_enemy);
        game.enemies[0].traits.set(Trait::Inescapable, by_enemy);
        Fight fight(game);
        fight.hold(Key::Esc);
        EXPECT_FALSE(fight.step_until_finished(150));
        EXPECT_EQ(shows("CANNOT RUN!"), by_enemy);
    }
}

TEST(Running, AnAttackCanEndTheBattleInMidAnimation) {
    Game game = skirmish();
    game.attacks[0].flags.set(AttackFlag::RunAway);
    Fight fight(game);
    strike(fight);
    ASSERT_TRUE(fight.step_until_finished(50));
    EXPECT_FALSE(fight.won || fight.fatal);
    // The battle ends while the attack's animation is still being played, so whatever that had on
    // the stack must be gone too.
    EXPECT_EQ(getstackused(), 0);
}

// Works on the battle state directly, as the odds need chosen draws. A draw of 2 fails and a draw
// of 1 succeeds. The failed try drops the chosen attack and takes the full meter down to 980, and
// the successful one starts the escape counter.
TEST(Running, CostsTheTurnAndItsOddsGoByTheEnemiesSpeed) {
    Game game;
    game.enemies[0].stats[Stat::Speed] = 600;
    Arena arena(game);
    BattleState& battle = arena.battle;
    battle.queue(0) = {.attack = 0, .meter = full_meter, .ready = true};
    control[Control::Menu] = 1;
    battle.run_counter = 200;
    rig_draws({2, 1});
    check_run_away(battle);
    EXPECT_EQ(battle.escape_counter, 0);
    EXPECT_EQ(battle.queue(0).meter, 980);
    EXPECT_EQ(battle.queue(0).attack, none);
    EXPECT_TRUE(battle.sprites[0].flip);
    check_run_away(battle);
    EXPECT_EQ(battle.escape_counter, 1);

    // Letting go of the key resets the time spent running, so the next try starts from nothing.
    control[Control::Menu] = 0;
    check_run_away(battle);
    EXPECT_EQ(battle.run_counter, 0);
}

// The three ways from a map into a battle: stepping on a tile with encounters, closing a text box,
// and a script command. MapBattle runs each of its tests once for each of them.
enum class Road { Encounter, TextBox, Script };

// Global 0 gets 10 plus the result from the after-battle script.
class MapBattle : public testing::TestWithParam<Road> {
protected:
    // Script 1 runs after a battle and gets its result as an argument, so global 0 tells three
    // cases apart: 0 when it didn't run, 10 when the battle wasn't won and 11 when it was. Script
    // 2 leaves a mark in global 1, for the death script and the timer. Script 3 starts the fight
    // for the script road.
    MapBattle() {
        using namespace plot;
        game.scripts[1] = compile({Set(Global(0), Local(0) + 10)});
        game.scripts[2] = compile({Set(Global(1), 1)});
        game.scripts[3] = compile({Cmd(Command::FightFormation, 0)});
        game.maps[0].def[MapField::AfterBattleScript] = 1;
        game.maps[0].def[MapField::Song] = 2;
        game.formations[0].song = 0;
        game.formation_sets[0].rate = 100;
        game.formation_sets[0].formations[0] = 0;
        game.maps[0].set_encounters(6, 5, 0);
        game.boxes[1].actions.battle = {-1, 0};
        NPCDef& npc = game.maps[0].add_npc(5, 6);
        npc[GetParam() == Road::Script ? NPCField::Script : NPCField::TextBox] =
            GetParam() == Road::Script ? 3 : 1;
    }

    static void enter(Play& play) {
        play.step(2);
        if (GetParam() == Road::Encounter) {
            play.press(Key::Right);
        } else {
            play.walk(Direction::Down);
            play.use();
            // The battle starts when the box closes, not when it opens.
            if (GetParam() == Road::TextBox) play.dismiss_box();
        }
        ASSERT_TRUE(play.step_until(in_battle, 20));
        // The formation's song 0 replaces the map's, which is song 1, so that the return to it can
        // be seen later.
        EXPECT_EQ(cursong, 0);
    }

    static void expect_map_to_go_on(Play& play, bool result) {
        ASSERT_TRUE(play.step_until([] { return !in_battle(); }));
        play.step(5);
        EXPECT_EQ(global[0], 10 + result);
        EXPECT_EQ(cursong, 1);
        EXPECT_EQ(getstackused(), 0);
        // On each road the hero is still on row 5: the encounter is at (6, 5), and the NPC on (5,
        // 6) blocks the step down. One step up therefore ends on row 4, and shows that the player
        // has control again.
        play.walk(Direction::Up);
        EXPECT_EQ(Play::tile().y, 4);
    }

    Game game = skirmish();
};
INSTANTIATE_TEST_SUITE_P(Roads, MapBattle,
                         testing::Values(Road::Encounter, Road::TextBox, Road::Script));

TEST_P(MapBattle, Won) {
    Play play(game);
    enter(play);
    strike(play);
    expect_map_to_go_on(play, true);
}

TEST_P(MapBattle, RunFromWithItsWounds) {
    arm_enemy(game, 1);
    Play play(game);
    enter(play);
    await(play, "99/100");
    play.hold(Key::Esc);
    // This spot lies to the right of where the hero stands, so it changes when the hero runs off
    // past it. From then on the escape must go on without the key.
    ASSERT_TRUE(play.step_until([] { return pixel(290, 100) != backdrop_color; }));
    play.release(Key::Esc);
    expect_map_to_go_on(play, false);
    EXPECT_THAT(herostat[0].current[Stat::HP], testing::AllOf(testing::Gt(0), testing::Lt(100)));
}

// Without a death script a defeat ends the whole game, so the driver finishes and no map comes
// back.
TEST_P(MapBattle, LostEndsTheGame) {
    arm_enemy(game, 100);
    Play play(game);
    enter(play);
    EXPECT_TRUE(play.step_until_finished(100));
}

TEST_P(MapBattle, LostWithADeathScript) {
    arm_enemy(game, 100);
    game.gen[Gen::DeathScript] = 2;
    Play play(game);
    enter(play);
    expect_map_to_go_on(play, false);
    EXPECT_EQ(global[1], 1);
    // The game doesn't heal the party after a defeat when a death script is set; that is left to
    // the script.
    EXPECT_EQ(herostat[0].current[Stat::HP], 0);
}

TEST_P(MapBattle, EndedByATimer) {
    Play play(game);
    enter(play);
    // The count falls by one in two ticks, so four steps take it from 7 to 5. When it runs out the
    // battle ends, and the after-battle script is told that it was won.
    timerslot[3] = {.count = 7, .speed = 2, .trigger = 2, .flags = 1, .string = 0};
    play.step(4);
    EXPECT_THAT(find_text("0:05"), Optional(TextSpot{281, 186, uicolors[Ui::Text]}));
    expect_map_to_go_on(play, true);
    EXPECT_EQ(global[1], GetParam() == Road::Encounter) << "only then does the timer act";
}

}  // namespace
}  // namespace quendral
