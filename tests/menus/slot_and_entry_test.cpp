/*
 * Plays the save and load screens, the hero naming screen and the word editor by tapping keys, and
 * checks their answers, their pixels and the state they leave. The slot screen answers with a slot
 * number or one of the slot_ values, and what it does with a key depends on the slots that
 * SaveGameSlot wrote earlier and, when saving, on lastslot. The fixture opens a game anew for
 * every test, while tests that listen for sounds or need another game open their own.
 */
#include <gmock/gmock.h>

#include "core/input/controls.h"
#include "data/saves/save_file.h"
#include "data/state/inventory.h"
#include "data/state/party.h"
#include "menus/screens.h"
#include "support/driver.h"
#include "support/open_game.h"
#include "support/sound_listener.h"

namespace quendral {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Game game_with_named_map() {
    Game game;
    game.maps[1].name = "Harbour";
    game.heroes[1].name = "Mira";
    game.pictures[SpriteType::Hero][0].paint = [](int frame, int, int) { return frame + 1; };
    return game;
}

struct SlotScreen : testing::Test {
    // The screen's answer to the keys, or nothing while it stays open.
    static std::optional<int> answer(SlotMode mode, std::initializer_list<Key> keys) {
        // Declared before the driver, whose screen writes to it through a reference. It stays
        // empty if the keys run out before the screen answers.
        std::optional<int> result;
        Driver d([&] { result = slot_screen(mode); });
        for (Key key : keys) d.tap(key);
        return result;
    }

    OpenGame open{game_with_named_map()};
};

TEST_F(SlotScreen, WithNothingToLoadItAnswersAtOnceAndKeepsNoPage) {
    for (int visit = 0; visit < 5; ++visit) EXPECT_EQ(answer(SlotMode::Load, {}), slot_new_game);
    // Pages the five visits failed to give back would be missing here, and the last of the three
    // shows whether enough were left.
    const std::array<TempPage, 3> pages;
    EXPECT_NE(pages.back().page(), 0);
    EXPECT_THAT(log_lines(), IsEmpty());
}

TEST_F(SlotScreen, TheKeysReachSlotsAndButtons) {
    using enum Key;
    SaveGameSlot(0, {});
    SaveGameSlot(3, {});
    EXPECT_EQ(answer(SlotMode::Load, {Right, Enter}), 0);
    // Slot 1 is empty, so Enter gets no answer and the screen stays open.
    EXPECT_EQ(answer(SlotMode::Load, {Down, Enter}), std::nullopt);
    EXPECT_EQ(answer(SlotMode::Load, {Esc}), slot_exit);
    // Up from slot 0 reaches the buttons, with slot_new_game first and slot_exit to its right.
    // From them Down leads to slot 0 and Up round to slot 3.
    EXPECT_EQ(answer(SlotMode::Load, {Up, Right, Enter}), slot_exit);
    EXPECT_EQ(answer(SlotMode::Load, {Up, Right, Left, Enter}), slot_new_game);
    EXPECT_EQ(answer(SlotMode::Load, {Up, Right, Down, Enter}), 0);
    EXPECT_EQ(answer(SlotMode::Load, {Up, Right, Up, Enter}), 3);
    EXPECT_FALSE(held(Control::Use));

    // Saving starts on the slot used last, or else on the only button.
    EXPECT_EQ(answer(SlotMode::Save, {Up, Enter}), 2);
    EXPECT_EQ(answer(SlotMode::Save, {Esc}), slot_new_game);
    EXPECT_EQ(lastslot, 2);
    lastslot = none;
    EXPECT_EQ(answer(SlotMode::Save, {Right, Enter}), slot_new_game);
}

TEST_F(SlotScreen, ASavedGameIsReplacedOnlyAfterYes) {
    gold = 1;
    SaveGameSlot(1, {});
    lastslot = 1;
    gold = 2;
    open.play.curmap = 1;
    open.play.battlecountdown = 42;
    int saved = none;
    Driver d([&] { saved = save_screen(open.play); });
    d.tap(Key::Enter);
    EXPECT_EQ(find_text("Replace Old Data?"), (TextSpot{65, 54, uicolors[Ui::Text]}));
    EXPECT_TRUE(shows_selected("No"));
    d.tap(Key::Enter);
    EXPECT_FALSE(shows("Replace"));
    // Up followed by Esc must count as No wherever the cursor stands, so the slot still holds the
    // old map 0.
    for (Key key : {Key::Enter, Key::Up, Key::Esc}) d.tap(key);
    EXPECT_FALSE(d.finished());
    EXPECT_EQ(LoadSlotPreview(1)->map, 0);

    for (Key key : {Key::Enter, Key::Down, Key::Enter}) d.tap(key);
    EXPECT_EQ(saved, 1);
    gold = 3;
    const Whereabouts where = LoadGameSlot(1).value();
    EXPECT_THAT((std::array{gold, where.map, where.battle_countdown}), ElementsAre(2, 1, 42));
}

TEST_F(SlotScreen, APreviewShowsTheSavedPartyAndTheSelectedOneMarches) {
    SaveGameSlot(0, {});
    // The saved party has no one in slot 0, so the preview has to take name and level from hero 1
    // in slot 2.
    party[0] = none;
    partyaddhero(1, 2, 12);
    gen[Gen::Hours] = 3;
    SaveGameSlot(2, {.map = 1});
    Driver d([] { slot_screen(SlotMode::Load); });
    const int plain = uicolors[Ui::MenuText];
    EXPECT_EQ(find_text("Mira"), (TextSpot{15, 110, plain}));
    EXPECT_EQ(find_text("Level 12"), (TextSpot{15, 119, plain}));
    EXPECT_EQ(find_text("3 hours")->y, 128);
    EXPECT_EQ(find_text("Harbour"), (TextSpot{15, 137, plain}));
    EXPECT_TRUE(shows_selected("Hero"));

    std::vector<int> frames;
    for (int n = 0; n < 5; ++n, d.step()) {
        frames.push_back(pixel(140, 20) - Game::sprite_colors - 1);
        EXPECT_EQ(pixel(224, 108), Game::sprite_colors + 1);
    }
    // The selected slot changes frame every second step, while the other one stays on frame 0.
    EXPECT_THAT(frames, ElementsAre(1, 1, 0, 0, 1));
}

TEST_F(SlotScreen, AtStartUpItFadesInOverBlackAndTheClockRunsOnlyWhileSaving) {
    // Without a saved slot the screen would answer at once and there would be nothing to see.
    SaveGameSlot(0, {});
    // Colour 200 marks the page beneath: start-up must hide it under black, saving must let it
    // show.
    clearpage(viewpage, 0, page_height - 1, 200);
    {
        Driver d([] { slot_screen(SlotMode::LoadAtStartUp); });
        EXPECT_FALSE(fadedin);
        d.step();
        EXPECT_TRUE(fadedin);
        EXPECT_EQ(pixel(160, 5), 0);
        d.step(60);
        EXPECT_EQ(gen[Gen::Seconds], 0);
    }
    clearpage(viewpage, 0, page_height - 1, 200);
    Driver d([] { slot_screen(SlotMode::Save); });
    d.step(60);
    EXPECT_EQ(pixel(160, 5), 200);
    EXPECT_GT(gen[Gen::Seconds], 0);
}

TEST(SlotSounds, ARefusalSoundsLikeCancelAndStartUpIsSilent) {
    Game game;
    const SoundListener ear(game, {Gen::AcceptSound, Gen::CancelSound, Gen::CursorSound});
    const OpenGame open(game);
    SaveGameSlot(0, {});
    Driver d([] { slot_screen(SlotMode::LoadAtStartUp); });
    EXPECT_THAT(ear.heard(), IsEmpty());
    const std::pair<Key, Gen> steps[] = {{Key::Down, Gen::CursorSound},
                                         {Key::Enter, Gen::CancelSound},
                                         {Key::Up, Gen::CursorSound},
                                         {Key::Enter, Gen::AcceptSound}};
    for (const auto& [key, sound] : steps) {
        d.tap(key);
        EXPECT_THAT(ear.heard(), ElementsAre(sound));
    }
}

TEST(NameScreen, SpaceTypesCancelUndoesAndEnterConfirms) {
    const OpenGame open;
    Driver d([] { renamehero(0); });
    EXPECT_TRUE(fadedin);
    EXPECT_EQ(gen[Gen::JoystickOn], 1);
    // Typing stops at 16 characters, so Road is cut off. Esc then brings back Hero and keeps the
    // screen open, which makes n give Heron.
    d.type(" of the Long Road");
    EXPECT_EQ(find_text("Hero of the Long"), (TextSpot{97, 101, uicolors[Ui::MenuText]}));
    EXPECT_EQ(heroname[0], "Hero of the Long");
    d.tap(Key::Esc);
    d.type("n");
    d.tap(Key::Enter);
    EXPECT_TRUE(d.finished());
    EXPECT_EQ(heroname[0], "Heron");
    EXPECT_FALSE(fadedin);
    EXPECT_EQ(gen[Gen::JoystickOn], 0);
}

TEST(NameScreen, AHeroMayHaveAShorterLimitThanItsName) {
    Game game;
    game.heroes[0].max_name_length = 3;
    const OpenGame open(game);
    fadein();
    Driver d([] { renamehero(0); });
    d.tap(Key::Backspace, 4);
    const int bar = uicolors[Ui::Highlight];
    EXPECT_THAT((std::array{pixel(144, 104), pixel(145, 104), pixel(176, 104), pixel(177, 104)}),
                ElementsAre(uicolors[Ui::BoxFill], bar, bar, uicolors[Ui::BoxFill]));
    d.type("Ivor");
    d.tap(Key::Enter);
    EXPECT_EQ(heroname[0], "Ivo");
    EXPECT_TRUE(fadedin);
}

TEST(WordEditor, EditsAnyWordAsANumberOrAsBits) {
    const Graphics graphics;
    std::array words{1, 2, 3};
    Driver d([&] { debug_array_screen(words, "gen"); });
    d.tap(Key::Left);
    EXPECT_TRUE(shows_selected("gen(2)"));
    d.tap(Key::Down);
    // The digits are added to the 3 already there, and 39999 is held at the limit of 32767.
    d.type("9999");
    EXPECT_TRUE(shows_selected("value = 32767"));

    // Up stops at the index row, where Right wraps from gen(2) to gen(0).
    d.tap(Key::Up, 2);
    d.tap(Key::Right);
    d.tap(Key::Down, 3);
    // Each key flips the bit of that hexadecimal number: word 1 loses bit 0 and gains bits 10 and
    // 3, so 1024 + 8 = 1032. The row shows bit 0 leftmost.
    d.type("0a3");
    EXPECT_TRUE(shows_selected("0001000000100000"));
    d.tap(Key::Esc);
    EXPECT_TRUE(d.finished());
    EXPECT_THAT(words, ElementsAre(1032, 2, 32767));
}

}  // namespace
}  // namespace quendral
