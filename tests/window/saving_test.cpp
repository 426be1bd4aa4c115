/*
 * Checks that progress saved through a game's own menu is there for a second run of the program.
 * One player rings the bell, saves and is closed; another then loads the slot from the same
 * folder, where the save file has stayed. The bell's tag carries the proof: it is set in the first
 * run, and hides the bell in the second if it was saved and loaded.
 */
#include <gtest/gtest.h>

#include "gamebuilder/game.h"
#include "window/running_player.h"

namespace quendral {
namespace {

// The main menu offers a bell until it has been rung, and then saving.
Game game_with_a_bell() {
    // A positive condition wants the tag on, a negative one wants it off. Choosing the bell sets
    // tag 5, which removes the bell's row and enables the one below.
    constexpr int rung = 5;
    Game game;
    game.set_option(GameOption::SkipTitle);
    game.maps[0].name = "Harbour";
    game.menus[0] = {};
    game.menus[0].items[0] = {.exists = true,
                              .caption = "Ring the bell",
                              .condition1 = -rung,
                              .set_tag = rung,
                              .flags = {MenuItemFlag::HideWhenDisabled}};
    game.menus[0].items[1] = {.exists = true,
                              .caption = "Write it down",
                              .type = MenuItemType::Screen,
                              .subtype = ordinal(SpecialScreen::Save),
                              .condition1 = rung};
    return game;
}

TEST(RealWindowSaving, ANewRunShowsAndLoadsWhatTheMenuSaved) {
    const Desktop desktop;
    write_archive(game_with_a_bell(), "bell.rpg");
    {
        RunningPlayer player({"bell.rpg"});
        ASSERT_TRUE(player.press_until_text("Escape", "Ring the bell"));
        ASSERT_TRUE(player.press_until("Return", [&] { return !player.shows("Ring the bell"); }));
        ASSERT_TRUE(player.press_until_text("Return", "CANCEL"));
        player.press("Down");
        ASSERT_TRUE(player.press_until_text("Return", "Write it down"));
        player.click_close_button();
        ASSERT_EQ(player.process.await_exit(), 0);
    }
    const RunningPlayer player({"bell.rpg"});
    ASSERT_TRUE(player.await_text("Harbour"));
    EXPECT_TRUE(player.await_text("Level 0"));
    ASSERT_TRUE(player.press_until("Return", [&] { return !player.shows("New Game"); }));
    ASSERT_TRUE(player.press_until_text("Escape", "Write it down"));
    // Had Return begun a new game instead of loading, tag 5 would be off and the bell on offer
    // again.
    EXPECT_FALSE(player.shows("Ring the bell"));
}

}  // namespace
}  // namespace quendral
