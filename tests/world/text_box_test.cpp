/*
 * Plays text boxes on a map, from the request for a box to what it leaves behind. A box is asked
 * for through wantbox and loaded in the next frame, when an instead rule may send it on to another
 * box or a script. Its lines then appear one by one, and once it is whole the player can dismiss
 * it. Dismissing sets the tag of the choice, carries out the actions and leads on to the next box
 * or script. The tests read the outcome from the screen and from globals such as boxnum, tag and
 * gold.
 */
#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include <gmock/gmock.h>

#include "data/state/inventory.h"
#include "data/state/party.h"
#include "data/state/script_memory.h"
#include "data/state/shown_box.h"
#include "data/state/tags.h"
#include "gamebuilder/script.h"
#include "support/play.h"
#include "support/sound_listener.h"
#include "world/song.h"

namespace quendral {
namespace {

using testing::ElementsAre;

// Used as the condition of a box's rules, where it holds in all these tests.
constexpr int always = -1;

void show(Play& play, int box) {
    wantbox = box;
    // Setting wantbox is only a request, which the map takes up in this frame.
    play.step();
}

TEST(TextBoxes, LinesAppearOneAFrameAndOnlyAWholeBoxCanBeDismissed) {
    Game game;
    game.boxes[1].lines = {"Hello ${H0}", "Second"};
    game.boxes[1].look = {.position = 10, .shrink = 5, .text_color = 90};
    game.boxes[1].flags = {BoxFlag::Opaque};
    Play play(game);
    show(play, 1);
    EXPECT_EQ(find_text("Hello Hero"), (TextSpot{8, 49, 90}));
    EXPECT_FALSE(shows("Second"));
    // A position is worth four pixels. The border of a box at position 0 is at y 4, so at 10 it is
    // at 44.
    EXPECT_EQ(pixel(300, 44), uicolors[Ui::BoxBorder]);
    EXPECT_EQ(pixel(300, 111), uicolors[Ui::BoxFill]);
    EXPECT_EQ(pixel(300, 113), 0);
    // Too early to dismiss the box: the key is ignored, and the frame it takes brings the second
    // line.
    play.use();
    EXPECT_EQ(find_text("Second"), (TextSpot{8, 59, 90}));
    play.walk(Direction::Right);
    EXPECT_EQ(Play::tile(), (Point{5, 5}));
    play.dismiss_box();
    EXPECT_FALSE(shows("Second"));
}

TEST(TextBoxes, AChoiceSetsItsTagBeforeTheActionsAreTested) {
    Game game;
    game.boxes[1] = {.actions = {.money = {6, 25}},
                     .flags = {BoxFlag::Choice},
                     .choices = {"Keep", "Take"},
                     .choice_tags = {5, 6},
                     .look = {.position = 16}};
    Play play(game);
    show(play, 1);
    // The choices appear once the whole box is there, which takes more than the one frame of show.
    play.step(7);
    // At position 16 the box starts at y 68, so the choices are placed above it.
    EXPECT_EQ(find_text("Take").value_or(TextSpot{}).y, 33) << "no room below the box";
    EXPECT_TRUE(shows_selected("Keep"));
    play.tap(Key::Down);
    EXPECT_TRUE(shows_selected("Take"));
    play.use();
    EXPECT_FALSE(tag.has(5));
    // The money depends on tag 6, which nothing but this choice sets, so the tag must come before
    // the actions.
    EXPECT_EQ(gold, 25);
}

TEST(TextBoxes, LinesChoicesAndTheMapsOtherKeysHaveTheirSounds) {
    Game game;
    game.boxes[1] = {.lines = {"One", std::string(box_line_length, ' '), "Three"},
                     .flags = {BoxFlag::Choice}};
    const SoundListener sounds(
        game, {Gen::AcceptSound, Gen::CancelSound, Gen::CursorSound, Gen::BoxLineSound});
    Play play(game);
    show(play, 1);
    // Each call returns the sounds since the one before, so the checks must follow the order of
    // play.
    EXPECT_THAT(sounds.heard(), ElementsAre(Gen::AcceptSound, Gen::BoxLineSound));
    play.step();
    EXPECT_THAT(sounds.heard(), ElementsAre()) << "a line of blanks";
    play.step(5);
    // One sound for the third line, and none for the empty ones after it.
    EXPECT_THAT(sounds.heard(), ElementsAre(Gen::BoxLineSound));

    const std::pair<Key, std::vector<Gen>> steps[] = {
        {Key::Up, {}},                     // on the first choice already
        {Key::Down, {Gen::CursorSound}},   // to the second
        {Key::Space, {Gen::AcceptSound}},  // the box closes
        {Key::F1, {Gen::AcceptSound}},     // the minimap opens
        {Key::A, {Gen::CancelSound}},      // and closes
        {Key::Esc, {Gen::AcceptSound}},    // the main menu opens
    };
    for (const auto& [key, expected] : steps) {
        play.tap(key);
        EXPECT_EQ(sounds.heard(), expected) << ordinal(key);
    }
}

TEST(TextBoxes, InsteadRulesLeadOnAndEvenACycleEnds) {
    Game game;
    game.boxes[1].actions = {.instead = {always, 2}, .tags_condition = always, .tags = {5}};
    game.boxes[2].actions = {.instead = {always, 2}, .tags_condition = always, .tags = {6, 1}};
    game.boxes[3].actions.instead = {always, 4};
    game.boxes[4].actions.instead = {always, 3};
    Play play(game);
    clear_log();
    show(play, 1);
    // Box 1 is replaced before its own tags are set. Box 2 names itself, which simply shows it and
    // is not logged as a cycle.
    EXPECT_EQ(boxnum, 2);
    // Tag 1 stays off even though box 2 asks for it.
    EXPECT_TRUE(tag.has(6) && !tag.has(5) && !tag.has(1));
    EXPECT_THAT(log_lines(), testing::IsEmpty());
    show(play, 3);
    EXPECT_EQ(boxnum, 4);
    EXPECT_THAT(log_lines(), ElementsAre(testing::HasSubstr("cycle")));
}

TEST(TextBoxes, ABoxClosesUnlessAnotherFollows) {
    Game game;
    game.scripts[7] = plot::compile({plot::Inc(plot::Global(0))});
    game.boxes[1].actions.next = {always, 2};
    // A negative number runs a script in place of a box, here script 7.
    game.boxes[2].actions.next = {always, -7};
    game.boxes[3].actions.next = {always, 4};
    game.boxes[4].actions.instead = {always, -7};
    Play play(game);
    show(play, 1);
    play.dismiss_box();
    EXPECT_EQ(boxnum, 2);
    play.dismiss_box();
    EXPECT_EQ(global[0], 1);
    show(play, 3);
    play.dismiss_box();
    // Box 3 leads to box 4, whose instead rule runs the script, so no box is left to show.
    EXPECT_EQ(boxshown, box_closed);
    EXPECT_EQ(global[0], 2);
}

// The game's last box is 2. Past it, a box is logged and shown with nothing in it.
TEST(TextBoxes, ANumberPastTheLastBoxShowsABlankOneThatScriptsWaitFor) {
    using namespace plot;
    Game game;
    game.boxes[1].actions.next = {always, 41};
    game.boxes[2].lines[0] = "Sent on";
    game.boxes[2].actions.instead = {always, 42};
    game.maps[0].add_npc(6, 5)[NPCField::TextBox] = 43;
    // Keeps the number of the box on show in global 1, then counts in global 0 once the box has
    // been dismissed.
    game.scripts[1] = compile({Cmd(Command::ShowTextBox, 40), Cmd(Command::Wait, 1),
                               Set(Global(1), Cmd(Command::CurrentTextBox)),
                               Cmd(Command::WaitForTextBox), Inc(Global(0))});
    game.gen[Gen::NewGameScript] = 1;
    Play play(game);
    EXPECT_EQ(global[1], 40);
    EXPECT_EQ(pixel(300, 4), uicolors[Ui::BoxBorder]);
    EXPECT_EQ(log_lines().back(), "LoadTextBox: invalid record: 40");
    play.step(10);
    EXPECT_EQ(global[0], 0) << "the script waits for the player";
    play.dismiss_box();
    play.step();
    EXPECT_EQ(global[0], 1);

    // An instead rule reads nothing into the record that sent it on, so that record is shown.
    const std::tuple<std::function<void()>, int, std::string> roads[] = {
        {[&] {
             show(play, 1);
             play.dismiss_box();
         },
         41, ""},
        {[&] { show(play, 2); }, 42, "Sent on"},
        {[&] {
             // The NPC is in the way, so the leader only turns to face it, and the use key then
             // talks to it.
             play.walk(Direction::Right);
             play.use();
         },
         43, ""},
    };
    // Box 40 came from a script. These three are reached by a next rule, an instead rule and an
    // NPC.
    for (const auto& [take, box, first_line] : roads) {
        take();
        EXPECT_EQ(boxnum, box);
        EXPECT_NE(boxshown, box_closed) << box;
        EXPECT_EQ(shownbox.lines[0].c_str(), first_line) << box;
        EXPECT_EQ(log_lines().back(), "LoadTextBox: invalid record: " + std::to_string(box));
        play.dismiss_box();
    }
}

TEST(TextBoxes, BackdropAndSongLastAsLongAsTheBox) {
    Game game;
    game.backdrops[1] = Game::Solid{66};
    game.songs[2].name = "Theme";
    // The song of the map must not interfere with the one started below.
    game.maps[0].def[MapField::Song] = -1;
    game.boxes[1].look = {.backdrop = 1, .song = 2};
    game.boxes[1].flags = {BoxFlag::RestoreMusic};
    Play play(game);
    // Gives the box a song to go back to when it closes.
    play_song(1);
    show(play, 1);
    EXPECT_EQ(pixel(0, 199), 66);
    EXPECT_EQ(cursong, 2);
    play.dismiss_box();
    EXPECT_EQ(pixel(0, 199), 0);
    EXPECT_EQ(cursong, 1);
}

TEST(TextBoxes, ActionsChangeThePartyItsBelongingsAndItsPlace) {
    Game game;
    game.heroes[1].name = "Guest";
    game.items[1].name = "Ticket";
    game.maps[0].add_door(0, 0);
    game.maps[0].links = {{.source = 0, .map = 1}};
    game.maps[1].add_door(2, 3);
    // Heroes and items are numbered from one here, so 2 is hero 1 and item 1, and a shop of 0
    // opens none. Hero 0 is swapped out to slot 40, the first of the reserve, which leaves slot 0
    // empty and the guest in slot 1.
    game.boxes[1].actions = {.shop = {always, 0},
                             .hero = {always, 2},
                             .money = {always, -5},
                             .door = {always, 0},
                             .item = {always, 2},
                             .hero_swap = -1,
                             .hero_lock = -2};
    // Negative numbers take away what box 1 gave.
    game.boxes[2].actions = {.hero = {always, -2}, .item = {always, -2}};
    Play play(game);
    herostat[0].current[Stat::HP] = 1;
    show(play, 1);
    play.dismiss_box();
    // The party had no gold, and losing 5 leaves it at 0, not below.
    EXPECT_EQ(gold, 0);
    EXPECT_EQ(itemcount(1), 1);
    EXPECT_THAT((std::array{party[0], party[1], party[40]}), ElementsAre(none, 1, 0));
    // The leader went in with 1 and is back at full health in the reserve.
    EXPECT_EQ(herostat[40].current[Stat::HP], 100);
    EXPECT_TRUE(partylock[1]);
    EXPECT_EQ(play.map(), 1);
    EXPECT_EQ(Play::tile(), (Point{2, 3}));

    show(play, 2);
    play.dismiss_box();
    EXPECT_EQ(itemcount(1), 0);
    // With the guest gone nobody would be left to walk, so hero 0 returns from the reserve.
    EXPECT_THAT((std::array{party[0], party[1], party[40]}), ElementsAre(0, none, none));
}

TEST(TextBoxes, TheNextBoxWaitsForTheShopToClose) {
    Game game;
    game.shops[1].def = {.name = "Smithy", .services = {ShopService::Buy, ShopService::Sell}};
    // Shops are numbered from one here as well, so 2 opens shop 1.
    game.boxes[1].actions = {.shop = {always, 2}, .next = {always, 2}};
    game.boxes[2].lines[0] = "Come again";
    Play play(game);
    show(play, 1);
    play.dismiss_box();
    EXPECT_TRUE(shows("Smithy"));
    play.cancel();
    EXPECT_TRUE(shows("Come again"));
}

TEST(TextBoxes, AnInnHealsOnlyThoseWhoPay) {
    Game game;
    game.gen[Gen::StartGold] = 30;
    // A negative shop is an inn, and the number is its price.
    game.boxes[1].actions.shop = {always, -20};
    Play play(game);
    herostat[0].current[Stat::HP] = 1;
    for (const auto& [key, hp] : {std::pair{Key::Esc, 1}, {Key::Space, 100}}) {
        show(play, 1);
        play.dismiss_box();
        ASSERT_TRUE(shows("THE INN COSTS"));
        play.tap(key);
        EXPECT_EQ(herostat[0].current[Stat::HP], hp);
    }
    // 30 less one night at 20, so turning the inn down cost nothing.
    EXPECT_EQ(gold, 10);
}

}  // namespace
}  // namespace quendral
