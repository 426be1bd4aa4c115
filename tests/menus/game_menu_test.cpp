/*
 * Builds small games in memory and checks the menu stack, menu layout, menu drawing and the
 * handling of keys in open menus. A test fills in a Game first and then hands it to OpenGame or
 * Play. After that it works on the shared state of the running game: menustack and menustate,
 * which run in parallel with the top menu at the back, and globals such as tag, party and gold.
 * The stack and layout tests mostly call the menu functions directly. The key tests drive a Play
 * with taps and read the result from that state or from the text and pixels on the page.
 */
#include <gmock/gmock.h>

#include "core/video/draw.h"
#include "data/saves/save_file.h"
#include "data/state/inventory.h"
#include "data/state/party.h"
#include "data/state/script_memory.h"
#include "data/state/shown_box.h"
#include "data/state/tags.h"
#include "gamebuilder/script.h"
#include "menus/menu_drawing.h"
#include "menus/menu_stack.h"
#include "script/start.h"
#include "support/play.h"
#include "world/song.h"

namespace quendral {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives the new item a sort order equal to its slot, so items keep the order in which they were
// added. The returned reference is for setting further fields, and the callers here are done with
// it before they add another item.
MenuEntry& add(MenuDef& menu, std::string_view caption, MenuItemType type = MenuItemType::Caption,
               int subtype = 0) {
    const int slot = add_item_to_menu(menu, caption, type, subtype);
    menu.items[slot].sort_order = slot;
    return menu.items[slot];
}

// A screen item keeps the screen's number in its subtype. Its caption is left empty so that the
// default text is what gets shown.
MenuEntry& add(MenuDef& menu, SpecialScreen screen) {
    return add(menu, "", MenuItemType::Screen, ordinal(screen));
}

MenuDef list_of(std::initializer_list<std::string_view> captions) {
    MenuDef menu;
    for (std::string_view caption : captions) add(menu, caption);
    return menu;
}

// Menus 1 to 3 each have three plain items.
Game three_menus() {
    Game game;
    for (int id : {1, 2, 3}) game.menus[id] = list_of({"North", "South", "West"});
    return game;
}

// Runs from the bottom of the stack to the top, so the last id is the menu that gets the keys.
std::vector<int> open_ids() {
    std::vector<int> ids;
    for (const MenuDef& menu : menustack) ids.push_back(menu.id);
    return ids;
}

TEST(MenuStack, AnOpenMenuComesForwardUnlessACopyIsAskedFor) {
    const OpenGame open(three_menus());
    // push_menu returns a handle, not a slot. Handles count up from 1 in the order of opening.
    EXPECT_EQ(push_menu(3), 1);
    EXPECT_EQ(push_menu(1), 2);
    menustate[0].cursor = 2;

    // Menu 3 is already open at the bottom, so it moves to the top and keeps handle 1. The cursor
    // set above moves along with it, which shows that menustate is reordered together with
    // menustack.
    EXPECT_EQ(push_menu(3), 1);
    EXPECT_THAT(open_ids(), ElementsAre(1, 3));
    EXPECT_EQ(menustate.back().cursor, 2);

    // With a copy asked for, the same id is open twice, in slots 1 and 2, and the search by id
    // finds the upper one. Item handles also run on across menus: two menus of three items used 1
    // to 6, so the copy's first item has 7.
    EXPECT_EQ(push_menu(3, true), 3);
    EXPECT_EQ(menu_slot_by_id(3), 2);
    EXPECT_EQ(item_handle_at(2, 0, true), 7);

    // Blank menus share an id, but are never taken for one another.
    EXPECT_EQ(push_menu(none), 4);
    EXPECT_EQ(push_menu(none), 5);
    EXPECT_EQ(menustate.back().cursor, none);
}

TEST(MenuStack, ClosingKeepsTheOrderAndRetiresTheHandles) {
    const OpenGame open(three_menus());
    for (int id : {1, 2, 3}) push_menu(id);
    menustate.back().active = false;
    // The three menus hold item handles 1 to 3, 4 to 6 and 7 to 9. Handle 5 is therefore the
    // second item of the menu in slot 1.
    EXPECT_EQ(locate_menu_item(5).menu, 1);
    EXPECT_EQ(locate_menu_item(5).item, 1);

    // Slot 1 holds menu 2. Closing it must leave the other two in order and make the top menu
    // active, although that was switched off above.
    remove_menu(1);
    EXPECT_THAT(open_ids(), ElementsAre(1, 3));
    EXPECT_TRUE(menustate.back().active);
    // Opening menu 2 again gives it a new handle. The old menu handle 2 and item handle 5 must
    // find nothing, or a script that kept one would reach the wrong menu.
    EXPECT_EQ(push_menu(2), 4);
    EXPECT_EQ(menu_slot_by_handle(2), none);
    EXPECT_EQ(locate_menu_item(5).item, none);

    // Three menus are open, so slot 3 is just past the end. Both bad slots are logged and the
    // stack stays as it was.
    remove_menu(3);
    bring_menu_forward(-1);
    EXPECT_THAT(open_ids(), ElementsAre(1, 3, 2));
    EXPECT_THAT(log_lines(),
                ElementsAre("remove_menu: invalid slot 3", "bring_menu_forward: invalid slot -1"));
}

TEST(MenuStack, OnlyTheTopMenuHoldsTheMapButAnyBarsTheMainMenu) {
    Game game = three_menus();
    game.menus[1].flags = {MenuFlag::PreventMainMenu, MenuFlag::SuspendPlayer};
    game.menus[2].flags = {MenuFlag::AllowGameplay};
    const OpenGame open(game);
    // The three answers are, in order: gameplay goes on, the player may act, and the main menu may
    // be opened.
    const auto allowed = [] {
        return std::array{top_menu_allows_gameplay(), top_menu_allows_player(),
                          main_menu_allowed()};
    };
    EXPECT_THAT(allowed(), ElementsAre(true, true, true));
    push_menu(1);
    EXPECT_THAT(allowed(), ElementsAre(false, false, false));
    // Menu 2 on top decides the first two answers, while menu 1 below it still bars the main menu.
    push_menu(2);
    EXPECT_THAT(allowed(), ElementsAre(true, true, false));
    remove_menu(0);
    EXPECT_TRUE(main_menu_allowed());
    // An open main menu bars a second one, without any flag being set.
    push_menu(main_menu_id);
    EXPECT_FALSE(main_menu_allowed());
}

TEST(MenuStack, TheCursorStaysOnItsItemWhenAnotherHides) {
    Game game = three_menus();
    // A negative condition wants its tag off, so setting tag 5 disables this item, and its flag
    // then hides it.
    game.menus[1].items[0].condition2 = -5;
    game.menus[1].items[0].flags = {MenuItemFlag::HideWhenDisabled};
    const OpenGame open(game);
    push_menu(1);
    menustate[0].cursor = 1;

    tag.set(5);
    refresh_menu_items();
    reset_changed_menu_views();
    // The cursor began in slot 1, on South. It has to follow South when North leaves the front,
    // instead of keeping its number.
    EXPECT_EQ(menustack[0].items[menustate[0].cursor].caption, "South");
    EXPECT_EQ(menustate[0].last, 1);
    // Hidden items are sorted behind the visible ones, so North is now in slot 2, past the last
    // visible slot 1. The final argument chooses whether hidden items are left out. North keeps
    // handle 1 throughout, and a lookup that leaves it out gives 0.
    EXPECT_EQ(item_slot_by_caption(0, "North", 0, true), none);
    EXPECT_EQ(item_slot_by_caption(0, "North", 0, false), 2);
    EXPECT_EQ(item_handle_at(0, 2, true), 0);
    EXPECT_EQ(item_handle_at(0, 2, false), 1);
}

TEST(MenuStack, ABadStyleIsLoggedWhenSetAndNotWhenDrawn) {
    using namespace plot;
    Game game;
    game.menus[1] = {.box_style = -1, .flags = {MenuFlag::AllowGameplay}};
    // The handle returned by the inner command goes straight into the outer one, so the menu that
    // was just opened is the one changed.
    game.scripts[1] = compile({Cmd(Command::WriteMenuInt, Cmd(Command::OpenMenu, 1, 0), 12, 15)});
    Play play(game);
    // Clearing the log after the start leaves just the messages of the script and the drawing.
    // Three steps draw the menu more than once, yet each bad style may appear a single time.
    clear_log();
    trigger_script(1, "test");
    play.step(3);
    EXPECT_THAT(log_lines(), ElementsAre("push_menu: invalid box style -1",
                                         "write menu int: invalid box style 15"));
}

TEST(MenuLayout, TheBoxFollowsTheItemsAndTheAnchor) {
    const OpenGame open;
    MenuDef menu = list_of({"One", "Two", "Three", "Four", "Five"});
    // Each row is 10 pixels high and each letter 8 wide, with 16 added both ways. Five rows give
    // 66, the five letters of "Three" give 56, and centring on a 320 by 200 page gives 132 and 67.
    EXPECT_EQ(layout_menu(menu), (MenuBox{132, 67, 56, 66}));

    // The hidden item takes no row, so the height drops to 56. It is the longest caption, and the
    // width stays at 56, so hidden captions still count towards the width.
    menu.items[2].disabled = true;
    menu.items[2].flags = {MenuItemFlag::HideWhenDisabled};
    EXPECT_EQ(layout_menu(menu), (MenuBox{132, 72, 56, 56}));

    menu.max_rows = 3;
    menu.border = 2;
    // Anchor 1 puts the right edge at the middle of the page, 160 - 60 = 100. Anchor -1 puts the
    // top edge there, and the offset moves it to 100 - 90 = 10. The border of 2 adds 4 to both
    // sizes, so three rows make 30 + 16 + 4 = 50.
    menu.anchor = {1, -1};
    menu.offset = {0, -90};
    EXPECT_EQ(layout_menu(menu), (MenuBox{100, 10, 60, 50}));

    // The minimum is counted in letters. Fifty of them need 400 pixels, so the width is held at
    // that of the page.
    menu.min_width = 50;
    EXPECT_EQ(layout_menu(menu).width, 320);
}

TEST(MenuLayout, CaptionsHaveDefaultsCodesAndALimit) {
    Game game;
    game.strings[62] = "Health";
    game.set_option(GameOption::TeamInsteadOfOrder);
    game.scripts[7] = plot::compile({}, {.name = "ring bell"});
    const OpenGame open(game);
    MenuDef menu;
    // An empty caption falls back on a text for the item's type and subtype. An unknown screen
    // such as 14 stays blank, and codes in a written caption are replaced.
    EXPECT_EQ(item_caption_text(add(menu, SpecialScreen::OrderOrTeam), menu), "Team");
    EXPECT_EQ(item_caption_text(add(menu, "", MenuItemType::Screen, 14), menu), "");
    EXPECT_EQ(item_caption_text(add(menu, "", MenuItemType::Menu, 3), menu), "Menu 3");
    EXPECT_EQ(item_caption_text(add(menu, "", MenuItemType::TextBox, 9), menu), "Text Box 9");
    EXPECT_EQ(item_caption_text(add(menu, "", MenuItemType::Script, 7), menu), "ring bell");
    EXPECT_EQ(item_caption_text(add(menu, "Ask ${H0}"), menu), "Ask Hero");

    const MenuEntry& status = add(menu, SpecialScreen::Status);
    menu.max_caption_length = 4;
    EXPECT_EQ(item_caption_text(status, menu), "Heal");
    // A right-aligned caption keeps its last four letters when it is cut, where the alignment
    // before kept the first four.
    menu.alignment = 1;
    EXPECT_EQ(item_caption_text(status, menu), "alth");
}

struct MenuDrawing : testing::Test {
    std::optional<TextSpot> drawn(std::string_view text) {
        // The page is filled with colour 200 before each drawing, so nothing is left from the last
        // one and an untouched pixel can be recognised.
        clearpage(drawpage, 0, page_height - 1, 200);
        render_menu(menu, view, drawpage);
        return find_text(text, videopage(drawpage));
    }

    OpenGame open;
    MenuDef menu = list_of({"One", "Two", "Three", "Four", "Five"});
    MenuView view{.active = true};
};

TEST_F(MenuDrawing, RowsAreAlignedAndColouredByTheirState) {
    menu.items[1].disabled = true;
    menu.text_color = 77;
    reset_menu_view(view, menu);
    // The highlight alternates between two colours from one drawing to the next, so the same call
    // is made twice.
    EXPECT_EQ(drawn("One"), (TextSpot{149, 76, uicolors[Ui::SelectedBlink]}));
    EXPECT_EQ(drawn("One"), (TextSpot{149, 76, uicolors[Ui::Selected]}));
    // Text starts 8 pixels inside the box, at 140, and its letters are found one pixel further on,
    // at 141. Right-aligned, "Two" starts at 180 - 24 = 156 and is found at 157.
    menu.alignment = -1;
    EXPECT_EQ(drawn("Two"), (TextSpot{141, 86, uicolors[Ui::Disabled]}));
    menu.alignment = 1;
    view.cursor = 1;
    EXPECT_EQ(drawn("Two"), (TextSpot{157, 86, uicolors[Ui::SelectedDisabled]}));
    // The new view leaves active unset, so the row under the cursor is drawn in the menu's own
    // text colour, without a highlight.
    view = {.cursor = 3, .last = 4, .page_size = 20};
    EXPECT_EQ(drawn("Four"), (TextSpot{149, 106, 77}));
}

TEST_F(MenuDrawing, TheScrollBarShowsWhichRowsAreInView) {
    menu.max_rows = 3;
    view.top = 1;
    reset_menu_view(view, menu);
    EXPECT_FALSE(drawn("One"));
    EXPECT_FALSE(drawn("Five"));
    EXPECT_EQ(drawn("Two")->y, 86);

    // The track is 42 pixels from y 79, 8.4 to an item.
    const auto bar = [](int y) { return readpixel(183, y, drawpage); };
    const int track = uicolors[Ui::Background];
    const int thumb = uicolors[Ui::BoxBorder];
    // One item is scrolled off above, so the thumb starts at 79 + 8.4 = 87.4. Three rows in view
    // make it 25.2 long, which fills y 87 to 111.
    EXPECT_THAT((std::array{bar(79), bar(86), bar(87), bar(111), bar(112), bar(120), bar(121)}),
                ElementsAre(track, track, thumb, thumb, track, track, uicolors[Ui::BoxFill]));

    menu.flags = {MenuFlag::NoScrollBar, MenuFlag::NoBox};
    EXPECT_TRUE(drawn("Two"));
    // Without a box and a bar, the pixel still has the colour the page was cleared to.
    EXPECT_EQ(bar(87), 200);
}

TEST_F(MenuDrawing, AStyleBelowZeroTakesTheColoursUnderStyleZero) {
    menu.max_rows = 3;
    menu.box_style = -4;
    reset_menu_view(view, menu);
    EXPECT_TRUE(drawn("One"));
    // Each style owns two neighbouring colours, and style 0 has 18 and 19. Style -4 therefore
    // reads 10 and 11.
    const int fill = uicolors.values[18 + 2 * menu.box_style];
    const int border = uicolors.values[19 + 2 * menu.box_style];
    EXPECT_THAT((std::array{readpixel(132, 77, drawpage), readpixel(134, 79, drawpage),
                            readpixel(183, 80, drawpage)}),
                ElementsAre(border, fill, border));
}

TEST_F(MenuDrawing, APlainListShowsOnePage) {
    const std::vector<std::string> texts{"One", "Two", "Three", "Four"};
    // page_size is one less than the number of rows shown, so 1 with a top of 1 shows "Two" and
    // "Three".
    view = {.cursor = 2, .top = 1, .last = 3, .page_size = 1};
    draw_string_menu(texts, view, 16, 40, drawpage, false, false);
    draw_string_menu(texts, view, 160, 20, drawpage, true, true);
    flippages();
    // The second list draws its cursor row in the ordinary colour, 8 pixels below its first row.
    // The highlighted "Three" can thus come only from the first list.
    EXPECT_EQ(find_text("Three"), (TextSpot{161, 29, uicolors[Ui::MenuText]}));
    EXPECT_TRUE(shows_selected("Three"));
    EXPECT_FALSE(shows("One"));
    EXPECT_FALSE(shows("Four"));
}

TEST(MenuKeys, TheCursorWrapsPagesAndScrolls) {
    Game game;
    game.menus[0] = list_of({"a", "b", "c", "d", "e", "f", "g"});
    game.menus[0].max_rows = 3;
    Play play(game);
    // With no menu open, the cancel key opens the main menu, and at the end of the test it closes
    // it again.
    play.cancel();
    ASSERT_EQ(menutop(), 0);
    // Each row gives a key with the cursor and the top row after it, and starts where the row
    // before ended. Up from 0 wraps to 6, and the top becomes 4 to show the last three rows. A
    // page moves two rows and stops at the ends, while a single step wraps.
    const struct {
        Key key;
        int cursor;
        int top;
    } steps[] = {{Key::Up, 6, 4},       {Key::PageUp, 4, 4},   {Key::PageUp, 2, 2},
                 {Key::End, 6, 4},      {Key::PageDown, 6, 4}, {Key::Down, 0, 0},
                 {Key::PageDown, 2, 0}, {Key::Down, 3, 1},     {Key::Home, 0, 0}};
    for (const auto& [key, cursor, top] : steps) {
        play.tap(key);
        EXPECT_EQ(menustate[0].cursor, cursor) << ordinal(key);
        EXPECT_EQ(menustate[0].top, top) << ordinal(key);
    }
    play.cancel();
    EXPECT_THAT(open_ids(), IsEmpty());
}

TEST(MenuKeys, FlagsSwitchKeysOffAndAnEmptyMenuHasNoCursor) {
    Game game = three_menus();
    game.menus[1].flags = {MenuFlag::NoCancel};
    game.menus[2].flags = {MenuFlag::IgnoreKeys};
    Play play(game);
    // The menus that refuse to close stay open under the next one, so each round looks at the top
    // menu and at the handle of its own.
    for (const auto& [id, cursor, stays] :
         {std::tuple{1, 1, true}, std::tuple{2, 0, true}, std::tuple{none, none, false}}) {
        const int handle = push_menu(id);
        play.tap(Key::Down);
        play.use();
        EXPECT_EQ(menustate.back().cursor, cursor) << id;
        play.cancel();
        EXPECT_EQ(menu_slot_by_handle(handle) != none, stays) << id;
    }
}

TEST(MenuKeys, AnEnabledItemChangesTagsAndMayCloseItsMenu) {
    Game game;
    MenuDef& menu = game.menus[1];
    // This heading, the save item and the item that sets tag 1 must leave no mark. The first two
    // are not enabled here.
    add(menu, "heading", MenuItemType::Caption, 1).set_tag = 2;
    add(menu, SpecialScreen::SaveIfAllowed).set_tag = 3;
    add(menu, "reserved").set_tag = 1;
    add(menu, "clear").set_tag = -5;
    add(menu, "flip on").toggle_tag = 6;
    add(menu, "flip off").toggle_tag = 7;
    MenuEntry& last = add(menu, "done");
    last.set_tag = 8;
    last.flags = {MenuItemFlag::CloseWhenSelected};
    Play play(game);
    tag = {5, 7};
    push_menu(1);
    // The cursor stops on disabled items too, so six steps lead from row 0 to the last row.
    for (int row = 0; row < 6; ++row) {
        play.use();
        play.tap(Key::Down);
    }
    EXPECT_THAT(open_ids(), ElementsAre(1));
    play.use();
    EXPECT_THAT(open_ids(), IsEmpty());
    // From tags 5 and 7, "clear" drops 5, the two flips put 6 on and 7 off, and "done" sets 8
    // before its menu closes.
    EXPECT_EQ(tag, (decltype(tag){6, 8}));
}

TEST(MenuKeys, ASubmenuTakesTheSelectionAndGivesItBack) {
    Game game = three_menus();
    game.menus[0] = {};
    add(game.menus[0], "Travel", MenuItemType::Menu, 2);
    add(game.menus[0], "Leave for", MenuItemType::Menu, 3).flags = {
        MenuItemFlag::CloseWhenSelected};
    // The submenu is moved aside so that it does not cover "Travel", whose colour is checked while
    // the submenu is open.
    game.menus[2].offset = {100, 0};
    Play play(game);
    play.cancel();
    play.use();
    EXPECT_TRUE(shows_selected("North"));
    EXPECT_TRUE(shows("Travel", Ui::MenuText));
    play.cancel();
    EXPECT_TRUE(shows_selected("Travel"));
    play.tap(Key::Down);
    play.use();
    // The closing item removes the main menu from below, and the menu it opened stays.
    EXPECT_THAT(open_ids(), ElementsAre(3));
}

TEST(MenuKeys, AScriptGetsTheExtrasOrUnderARunningMapTheHandle) {
    using namespace plot;
    Game game;
    // Packs three arguments into one number, so 7, 8 and 9 arrive as 789.
    game.scripts[4] = compile({Set(Global(1), Local(0) * 100 + Local(1) * 10 + Local(2))});
    for (int id : {1, 2}) {
        MenuEntry& item = add(game.menus[id], "Go", MenuItemType::Script, 4);
        item.extra = {7, 8, 9};
        item.flags = {MenuItemFlag::CloseWhenSelected};
    }
    game.menus[2].flags = {MenuFlag::AllowGameplay};
    Play play(game);
    push_menu(1);
    play.use();
    EXPECT_EQ(global[1], 789);
    push_menu(2);
    play.use();
    // While the map goes on, the script gets the menu's handle and no extras. The handle is 2,
    // since the closed first menu had used 1, which makes 200.
    EXPECT_EQ(global[1], 200);
}

TEST(MenuKeys, TheVolumeStepsWithinItsRangeAndIsDrawnAsABar) {
    Game game;
    game.menus[0] = {.flags = {MenuFlag::NoBox}, .alignment = -1};
    add(game.menus[0], SpecialScreen::Volume).set_tag = 2;
    Play play(game);
    musicvol = 13;
    play.cancel();
    play.tap(Key::Right, 3);
    play.use();
    EXPECT_EQ(musicvol, 15);
    // Using the volume item does not set its tag.
    EXPECT_FALSE(tag.has(2));
    // At 15 the bar covers 45 pixels, from x 136 to 180.
    EXPECT_EQ(pixel(136 + 44, 104), uicolors[Ui::BoxBorder]);
    EXPECT_NE(pixel(136 + 45, 104), uicolors[Ui::BoxBorder]);
    play.tap(Key::Left, 16);
    EXPECT_EQ(musicvol, 0);
}

// Two heroes stand on the map, under a main menu of the given screens.
struct MenuScreens : testing::Test {
    // The game has to be complete before Play takes it, and the second hero can join only once it
    // runs. The last key opens the main menu.
    void open(std::initializer_list<SpecialScreen> screens) {
        game.heroes[1].name = "Mira";
        game.menus[0] = {};
        for (SpecialScreen screen : screens) add(game.menus[0], screen);
        play.emplace(game);
        partyaddhero(1, 1);
        play->cancel();
    }

    void tap(std::initializer_list<Key> keys) {
        for (Key key : keys) play->tap(key);
    }

    Game game;
    std::optional<Play> play;
};

TEST_F(MenuScreens, SpellsStatusAndEquipAskWhoseAndComeBackToTheMenu) {
    using enum Key;
    constexpr int helmet = 1;
    constexpr int worn = 9;
    game.items[helmet] = {
        .name = "Helmet", .equip_slot = 1, .wearers = {1}, .tags = {.equipped = worn}};
    open({SpecialScreen::Spells, SpecialScreen::Status, SpecialScreen::Equip});
    additem(helmet, 1);
    for (const auto& [question, shown] : {std::pair{"Whose Spells?", "Mira has no spells"},
                                          std::pair{"Whose Status?", "Experience"}}) {
        tap({Enter});
        EXPECT_TRUE(shows(question));
        // The first key turns the question down and must lead back to the same item, so that the
        // next one asks again.
        tap({Esc, Enter, Right, Enter});
        EXPECT_TRUE(shows("Mira"));
        EXPECT_TRUE(shows(shown));
        tap({Esc, Down});
    }
    // Chooses Mira, moves from the weapon to the second slot, opens its list, puts the helmet on
    // and leaves.
    tap({Enter, Right, Enter, Down, Enter, Enter, Esc});
    EXPECT_EQ(equipment[1][1], helmet);
    EXPECT_TRUE(tag.has(worn));
    EXPECT_TRUE(shows_selected("Equip"));
}

TEST_F(MenuScreens, TheReserveIsOfferedByTeamOrByTheOptionAndTagsFollowTheParty) {
    using enum Key;
    constexpr int leads = 9;
    game.heroes[1].tags.leader = leads;
    open({SpecialScreen::Order, SpecialScreen::Team, SpecialScreen::OrderOrTeam});
    tap({Enter, Enter, Right, Enter, Esc});
    EXPECT_EQ(party[0], 1);
    EXPECT_TRUE(tag.has(leads));

    for (const bool option : {false, true}) {
        setgameoption(GameOption::TeamInsteadOfOrder, option);
        // The rows are Order, Team and the item that follows the option. The removal entry belongs
        // to the team screen, so it tells which of the two was opened. Down from the last row
        // wraps, which readies the second round.
        for (const bool with_reserve : {false, true, option}) {
            tap({Enter});
            EXPECT_EQ(shows("-REMOVE-"), with_reserve) << option << menustate[0].cursor;
            tap({Esc, Down});
        }
    }
}

TEST_F(MenuScreens, OneMapItemObeysTheMapAndQuitAsksFirst) {
    using enum Key;
    open({SpecialScreen::MapIfAllowed, SpecialScreen::Map, SpecialScreen::Quit});
    // The map is not allowed here, so the first item does nothing and the menu remains in sight.
    tap({Enter});
    EXPECT_TRUE(shows("Quit"));
    tap({Down, Enter});
    EXPECT_FALSE(shows("Quit")) << "under the map";
    tap({Esc, Down, Enter});
    EXPECT_TRUE(shows("Quit Playing?"));
    tap({Esc});
    EXPECT_TRUE(shows_selected("Quit"));

    tap({Enter});
    // This time Left answers the question, and the game has to end within 20 steps.
    play->hold(Left);
    EXPECT_TRUE(play->step_until_finished(20));
}

TEST(MenuKeys, AnItemsTextBoxClosesOnlyTheTopMenuAndSkipsItsTags) {
    Game game = three_menus();
    game.boxes[2].lines[0] = "A letter";
    game.items[1] = {.name = "Letter", .text_box = 2};
    game.menus[2] = {};
    add(game.menus[2], SpecialScreen::Items).set_tag = 2;
    Play play(game);
    additem(1, 1);
    push_menu(1);
    push_menu(2);
    play.use();
    play.tap(Key::Down);
    // The first key picks the letter up and the second uses it. Its text box then ends both the
    // item screen and the menu that opened it.
    play.tap(Key::Enter, 2);
    EXPECT_EQ(boxnum, 2);
    EXPECT_NE(boxshown, box_closed);
    EXPECT_THAT(open_ids(), ElementsAre(1));
    EXPECT_FALSE(tag.has(2));
}

TEST(MenuKeys, LoadingClosesEveryMenuAndBringsBackWhatWasSaved) {
    Game game = three_menus();
    game.menus[2] = {};
    add(game.menus[2], SpecialScreen::Save);
    add(game.menus[2], SpecialScreen::Load);
    Play play(game);
    gold = 321;
    push_menu(1);
    push_menu(2);
    play.use();
    play.tap(Key::Down);
    play.use();
    // The loading below needs this file, so the test stops here if it was not written.
    ASSERT_TRUE(saveslotused(0));

    // A different amount makes sure that 321 can come back only from the save. Loading may take a
    // few steps, hence the wait.
    gold = 5;
    play.tap(Key::Down);
    play.tap(Key::Enter, 2);
    EXPECT_TRUE(play.step_until([] { return gold == 321; }, 10));
    EXPECT_THAT(open_ids(), IsEmpty());
}

}  // namespace
}  // namespace quendral
