// One long sitting with the real player. CI runs it under ThreadSanitizer too.
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>

#include "gamebuilder/script.h"
#include "sample/ids.h"
#include "sample/landmarks.h"
#include "sample/sample.h"
#include "window/running_player.h"

namespace quendral {
namespace {

namespace fs = std::filesystem;
using namespace plot;
using testing::ElementsAre;
using testing::StartsWith;

// The first game sets this global and this tag, and the second looks at the same two, so the
// numbers must agree between them.
constexpr int own_script = 100;
constexpr int marked_global = 1;
constexpr int marked_tag = 100;

void skip_to_the_map(Game& game) {
    game.set_option(GameOption::SkipTitle);
    game.set_option(GameOption::SkipLoadMenu);
}

// The sample game, starting a step or two from a short battle, which leaves marks on the state.
Game lantern_in_a_hurry() {
    using namespace sample;
    Game game = sample_game();
    skip_to_the_map(game);
    game.gen[Gen::NewGameScript] = 0;
    // Starts one tile beside the gate, with crabs as the whole formation set and the highest rate,
    // so that a step or two meets them. With 1 HP a crab falls to the first hit.
    game.start_at(landmark::field_gate.x + 1, landmark::field_gate.y, place::Field);
    game.formation_sets[encounters::Field].rate = 100;
    game.formation_sets[encounters::Field].formations.fill(formation::Crab);
    game.enemies[enemy::Crab].stats[Stat::HP] = 1;
    game.enemies[enemy::Crab].stats[Stat::Speed] = 0;

    game.maps[place::Field].def[MapField::AfterBattleScript] = own_script;
    // Three marks for the other game to look for: a global, a tag and three knives. The value
    // shown at the end tells the test that the battle is over and the script has run.
    game.scripts[own_script] =
        compile({Set(Global(marked_global), 7), Cmd(Command::SetTag, marked_tag, 1),
                 Cmd(Command::GetItem, item::Knife, 3), Cmd(Command::ShowValue, 4711)});

    // The order matters to the tests: Return on the opened menu takes Save, and one Down from
    // there leads to Quit.
    game.menus[menu::Main] = {};
    for (const SpecialScreen screen : {SpecialScreen::Save, SpecialScreen::Quit}) {
        add_item_to_menu(game.menus[menu::Main], "", MenuItemType::Screen, ordinal(screen));
    }
    return game;
}

// A silent game that opens by telling what it has found in the state.
Game survey() {
    Game game;
    skip_to_the_map(game);
    game.title = "Survey";
    game.description = "Looks for leftovers";
    game.boxes[1].lines[0] = "Found: ${V1} ${V2} ${V3} ${V4}.";
    game.gen[Gen::NewGameScript] = 1;
    // Global 1 is shown without being set here, so a 7 from the other game would appear as V1. The
    // tag, the knives and the money go into globals 2 to 4. With nothing left over the box reads
    // "Found: 0 0 0 0."
    game.scripts[1] =
        compile({Set(Global(2), Cmd(Command::CheckTag, marked_tag)),
                 Set(Global(3), Cmd(Command::InventoryCount, sample::item::Knife)),
                 Set(Global(4), Cmd(Command::PartyMoney)), Cmd(Command::ShowTextBox, 1)});
    return game;
}

class Sitting : public testing::Test {
protected:
    void SetUp() override {
        // Replaces the silent driver that Desktop chose with one that writes the sound to a file.
        // The player inherits the environment when it starts, so this and the games must be ready
        // before it is created.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", loudspeaker.c_str(), 1);
        write_archive(lantern_in_a_hurry(), "a.rpg");
        write_archive(survey(), "b.rpg");
        player.emplace(CommandLine{"-z", "1"});
    }

    void open_from_browser(const Game& game) {
        // The description belongs to the selected entry, so seeing it makes sure that Return opens
        // the right game.
        ASSERT_TRUE(player->await_text(game.description));
        ASSERT_TRUE(player->press_until("Return", [&] { return player->title() == game.title; }));
    }

    void walk_into_a_battle_and_win() {
        ASSERT_TRUE(player->hammer_until("Right", [&] { return player->shows("Magic"); }));
        ASSERT_TRUE(player->hammer_until("Return", [&] { return player->shows("4711"); }));
    }

    void save_from_the_menu() {
        ASSERT_TRUE(player->press_until_text("Escape", "Save"));
        player->press("Return");
        ASSERT_TRUE(player->await_text("CANCEL"));
        // Down and Return are sent once each, as a repeat could move to another slot or open the
        // screen again.
        player->press("Down");
        player->press("Return");
        ASSERT_TRUE(eventually([&] { return fs::exists("a.sav") && !player->shows("CANCEL"); }));
    }

    void take_a_screenshot() {
        player->press("F12");
        const auto format = [] { return output_of({"identify", "-format", "%m %G", "a0000.bmp"}); };
        ASSERT_TRUE(eventually([&] { return format() == "BMP3 320x200"; })) << format();
    }

    // Needs the menu still open with the cursor on Save, as save_from_the_menu leaves it.
    void quit_to_the_browser() {
        player->press("Down");
        player->press("Return");
        ASSERT_TRUE(player->await_text("Quit Playing?"));
        ASSERT_TRUE(
            player->hammer_until("Left", [&] { return player->title() == "Q.U.E.NDR.A.L"; }));
    }

    // Of the latest `bytes` played.
    bool is_silent(std::size_t bytes = std::string::npos) const {
        // Silence is a run of zero bytes. Of a file of 1,000,000 bytes, the latest 88,200 start at
        // 911,800; the default covers the whole file, and an empty file counts as silent.
        const std::string sound = read_text(loudspeaker);
        return sound.find_first_not_of('\0', sound.size() - std::min(bytes, sound.size())) ==
               std::string::npos;
    }

    Desktop desktop;
    // Desktop has already moved into its games folder, so `..` keeps the sound out of the folder
    // whose contents are checked at the end.
    std::string loudspeaker = fs::absolute("../sound.raw");
    std::optional<RunningPlayer> player;
};

TEST_F(Sitting, TwoGamesFromTheBrowserToTheCloseButton) {
    ASSERT_TRUE(player->await_text("Survey"));
    EXPECT_TRUE(is_silent());
    // A fatal failure inside a helper leaves the helper alone, so each call is wrapped to stop the
    // test as well. The sample's own title and description fit a.rpg, as the hurried version
    // changes neither.
    ASSERT_NO_FATAL_FAILURE(open_from_browser(sample_game()));
    ASSERT_NO_FATAL_FAILURE(walk_into_a_battle_and_win());
    ASSERT_NO_FATAL_FAILURE(save_from_the_menu());
    ASSERT_NO_FATAL_FAILURE(take_a_screenshot());
    ASSERT_NO_FATAL_FAILURE(quit_to_the_browser());
    EXPECT_FALSE(is_silent());

    ASSERT_TRUE(player->press_until_text("End", survey().description));
    ASSERT_NO_FATAL_FAILURE(open_from_browser(survey()));
    ASSERT_TRUE(player->await_text("Found: 0 0 0 0."));
    EXPECT_FALSE(player->shows("4711"));
    constexpr int bytes_a_second = 22050 * 4;
    // The file still holds the first game's sound, so the latest second is what counts, and it may
    // take a while to fall silent.
    EXPECT_TRUE(eventually([&] { return is_silent(bytes_a_second); }));

    player->click_close_button();
    EXPECT_EQ(player->process.await_exit(), 0);
    EXPECT_TRUE(fs::is_empty(desktop.temp()));
    EXPECT_THAT(folder_names("."),
                ElementsAre("a.rpg", "a.sav", "a0000.bmp", "b.rpg", "g_debug.txt"));
    // Three lines and no more: a warning from either game would make a fourth.
    EXPECT_THAT(log_lines(), ElementsAre(StartsWith("QUENDRAL"), StartsWith("Playing game a.rpg"),
                                         StartsWith("Playing game b.rpg")));
}

}  // namespace
}  // namespace quendral
