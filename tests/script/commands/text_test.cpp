// The commands on strings and menus, and the codes in texts.
#include "data/state/party.h"
#include "data/state/script_memory.h"
#include "menus/menu_stack.h"
#include "script/commands/steps.h"
#include "script/running_scripts.h"
#include "script/text_codes.h"
#include "support/screen.h"

namespace quendral {
namespace {

using enum Command;

plot::Node put(int string, const std::string& text) {
    return Cmd(SetStringFromTable, string, Text(text));
}

// String 0 holds this text.
Step holds(const std::string& text, Place where = {__builtin_FILE(), __builtin_LINE()}) {
    // Trace writes the string to the log, so the text is checked there and not through the result.
    // The default place is taken at the caller, so a failure points to the line in the table.
    return {Cmd(Trace, 0), 0, {"TRACE: " + text}, where};
}

TEST(TextCodes, Replacements) {
    // Slot 2 holds hero 7 and slot 40 hero 8. Slot 0 stays empty although it has a name, and that
    // name must not appear.
    party[2] = 7;
    heroname[2] = "Ines";
    heroname[0] = "Gone";
    party[40] = 8;
    heroname[40] = "Last";
    global[0] = 5;
    global[7] = -3;
    strslot[31].text = "${V7}";
    // H looks for a hero by id in every slot, P takes a slot and C a rank. A well-formed code with
    // nothing behind it becomes empty, but an unknown letter, a bad number or a missing brace
    // leaves the text as it is. Text put in by S is not expanded again, so ${V7} from string 31
    // stays.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"${H7}, ${p2} and ${C0}", "Ines, Ines and Ines"},
        {"<${H6}${P0}${P40}${C1}${V4096}${S32}>", "<>"},
        {"${H8}", "Last"},
        {"${v7}${V00}", "-35"},
        {"${S31}${V0}", "${V7}5"},
        {"${X1} ${V-1} ${Vx} ${V0}", "${X1} ${V-1} ${Vx} 5"},
        {"${V}", "${V}"},
        {"${V7", "${V7"},
    };
    for (const auto& [text, expanded] : cases) EXPECT_EQ(expand_text_codes(text), expanded) << text;
    // The limit counts expanded characters and may cut a name in two: 4 from the first code and 2
    // from the second.
    EXPECT_EQ(expand_text_codes("${H7}${H7}", 6), "InesIn");
}

TEST(StringCommands, Editing) {
    // Positions count from 1. The text grows to "abcdef-7", loses its first character and ends as
    // "bcdef-X"; a position past the end changes nothing. Doubled to 14 characters, it holds the
    // copy at 1 and again at 8, which a search from 2 finds. TrimString with a start of -1 strips
    // the outer spaces instead of cutting, and a start past the end empties the string.
    // ExpandString clamps string -5 to 0, whereas string 32 is refused. Comparison yields -1 for
    // equal strings.
    const std::vector<Step> steps{
        {put(0, "ab")},
        {Cmd(AppendStringFromTable, 0, Text("cde"))},
        {Cmd(AppendAscii, 0, 'f'), 6},
        {Cmd(AppendAscii, 0, 256), 0},
        {Cmd(AppendNumber, 0, -7), 8},
        {Cmd(DeleteChar, 0, 1)},
        {Cmd(DeleteChar, 0, 8)},
        {Cmd(ReplaceChar, 0, 7, 'X')},
        holds("bcdef-X"),
        {Cmd(CopyString, 1, 0)},
        {Cmd(StringCompare, 0, 1), -1},
        {Cmd(ConcatenateStrings, 0, 0), 14},
        {Cmd(StringCompare, 0, 1), 0},
        {Cmd(SearchString, 0, 1, -4), 1},
        {Cmd(SearchString, 0, 1, 2), 8},
        {Cmd(SearchString, 0, 1, 99), 0},
        {Cmd(TrimString, 0, 3, 2)},
        holds("de"),
        {Cmd(ReplaceChar, 0, 2, 200)},
        {Cmd(AsciiFromString, 0, 2), 200},
        {Cmd(AsciiFromString, 0, 0), 0},
        {Cmd(TrimString, 0, 3, 1)},
        {Cmd(StringLength, 0), 0},
        {put(0, "  ${S1} ")},
        {Cmd(TrimString, 0, -1, 0)},
        {Cmd(ExpandString, -5)},
        holds("bcdef-X"),
        {Cmd(ClearString, 0)},
        {Cmd(StringCompare, 0, 2), -1},
        {Cmd(AppendNumber, 32, 1), 0},
        {Cmd(Trace, 32), 0, {"trace: invalid string ID 32"}},
        {Cmd(PositionString, 3, -4, 50)},
        {Cmd(StringX, 3), -4},
        {Cmd(StringY, 3), 50},
        {Cmd(SetStringBit, 3, 15, -2)},
        {Cmd(SetStringBit, 3, 16, 1)},
        {Cmd(GetStringBit, 3, 15), 1},
        {Cmd(GetStringBit, 3, 16), 0},
        {Cmd(StringColor, 3, 300, 9)},
    };
    expect_steps({}, steps);
    // The colour 300 is cut to 255, while the background is already in range.
    EXPECT_EQ(strslot[3].color, 255);
    EXPECT_EQ(strslot[3].background, 9);
}

TEST(StringCommands, NamesFromTheGame) {
    Game game;
    game.maps[0].name = "Marsh";
    game.attacks[1].name = "Blaze";
    game.songs[0].name = "Reel";
    game.strings[159] = "mins";
    game.boxes[1].lines[7] = " Hi ${H0} ";
    // Each holds() comes after a call that fails as well as one that works, so it also proves that
    // a failed lookup leaves string 0 untouched.
    const std::vector<Step> steps{
        {put(1, "Ines")},
        {Cmd(SetHeroName, 1, 0), 1},
        {Cmd(SetHeroName, 1, 40), 0},
        {Cmd(HeroNameToString, 0, 0), 1},
        holds("Ines"),
        {Cmd(ItemNameToString, 0, 0), 1},
        {Cmd(ItemNameToString, 0, 1), 0, {"get item name: invalid item ID 1"}},
        holds("Sword"),
        {Cmd(MapNameToString, 0, 0), 1},
        {Cmd(MapNameToString, 0, 1), 0},
        holds("Marsh"),
        {Cmd(AttackNameToString, 0, 1), 1},
        {Cmd(AttackNameToString, 0, 2), 0},
        holds("Blaze"),
        {Cmd(GlobalTextToString, 0, 159), 1},
        {Cmd(GlobalTextToString, 0, 160), 0},
        holds("mins"),
        {Cmd(SongNameToString, 0, 0)},
        {Cmd(SongNameToString, 0, -1)},
        holds("Reel"),
        {Cmd(TextBoxLineToString, 0, 9, 9, 0)},
        holds("Hi Ines"),
        {Cmd(TextBoxLineToString, 0, 1, 7, -1)},
        holds("Hi ${H0}"),
    };
    expect_steps(game, steps);
}

using RunawayScripts = RunningScripts;

TEST_F(RunawayScripts, EndWithAnErrorBeforeMemoryDoes) {
    using plot::While;
    const plot::Node item = plot::Global(1);
    // Each run opens one more menu with a single item and keeps only the newest item's handle.
    const plot::Node new_item = plot::Set(item, Cmd(AddMenuItem, Cmd(CreateMenu)));
    // Yields the new length, so that it can also serve as the condition of a loop.
    const plot::Node doubling = Cmd(ConcatenateStrings, 0, 0);
    const plot::Node caption = Cmd(SetMenuItemCaption, item, 0);
    const std::string too_long = "string is too long";
    const std::string too_many = "too many menus are open";
    // String 0 refers to itself twice, so each expansion doubles it, and so does reading a caption
    // made of the same codes. The fourth case grows the string to 100,000 characters or more and
    // then copies it into ever more captions, so captions must count towards the limit too.
    // OpenMenu with 1 opens another copy each time, which lets it run out like CreateMenu.
    const std::vector<std::pair<plot::Block, std::string>> cases{
        {{While(1, {doubling})}, too_long},
        {{While(1, {Cmd(ExpandString, 0)})}, too_long},
        {{new_item, caption, While(1, {Cmd(GetMenuItemCaption, item, 0)})}, too_long},
        {{While(doubling < 100'000, {}), While(1, {new_item, caption})}, too_long},
        {{While(1, {Cmd(CreateMenu)})}, too_many},
        {{While(1, {Cmd(OpenMenu, 0, 1)})}, too_many},
    };
    for (int n = 0; const auto& [body, error] : cases) {
        SCOPED_TRACE(n++);
        strslot[0].text = "${S0}${S0}";
        run(body);
        EXPECT_EQ(errors(), Lines{error});
        EXPECT_EQ(nowscript, none);
        EXPECT_LE(strslot[0].text.size(), max_string_length);
        // Menus left open would count against the next case and could make it fail for the wrong
        // reason.
        close_all_menus();
    }
}

// Keeps a handle in a global, and yields 1 when there is one.
plot::Node keep(const plot::Node& variable, const plot::Node& handle) {
    // The number of a handle is not known in advance, so the table can only check that it is above
    // 0.
    return plot::Set(variable, handle) > 0;
}

TEST(MenuCommands, TheStack) {
    const plot::Node own = plot::Global(1);
    const plot::Node opened = plot::Global(2);
    Game game;
    game.menus[1].box_style = 3;
    // Opening menu 1 again with 0 yields the handle of the one already open. A created menu goes
    // on top and has the id -1. Bringing the other forward swaps their order, and once that one is
    // closed its handle is refused and reported as -1. The main menu has id 0.
    const std::vector<Step> steps{
        {Cmd(TopMenu) + Cmd(BottomMenu), 0},
        {Cmd(OpenMenu, 2, 0), 0, {"open menu: invalid menu ID 2"}},
        {keep(opened, Cmd(OpenMenu, 1, 0)), 1},
        {Cmd(OpenMenu, 1, 0) == opened, 1},
        {keep(own, Cmd(CreateMenu)), 1},
        {Cmd(ReadMenuInt, own, 15), 4},
        {Cmd(ReadMenuInt, opened, 12), 3},
        {Cmd(WriteMenuInt, own, 16, -9)},
        {Cmd(ReadMenuInt, own, 16), -9},
        {Cmd(GetMenuId, own), -1},
        {Cmd(FindMenuId, 1) == opened, 1},
        {Cmd(FindMenuId, 0), 0},
        {Cmd(NextMenu, opened) == own, 1},
        {Cmd(NextMenu, own), 0},
        {Cmd(BringMenuForward, opened)},
        {Cmd(BottomMenu) == own, 1},
        {Cmd(PreviousMenu, opened) == own, 1},
        {Cmd(PreviousMenu, own), 0},
        {Cmd(CloseMenu, opened)},
        {Cmd(MenuIsOpen, opened), 0},
        {Cmd(MenuIsOpen, own), 1},
        {Cmd(CloseMenu, opened), 0, {"close menu: invalid menu handle -1"}},
        {Cmd(MainMenu)},
        {Cmd(GetMenuId, Cmd(TopMenu)) + 1, 1},
    };
    expect_steps(game, steps);
    // What remains is the created menu and the main menu.
    EXPECT_EQ(menustack.size(), 2);
}

TEST(MenuCommands, Items) {
    const plot::Node menu = plot::Global(1);
    const plot::Node first = plot::Global(2);
    const plot::Node second = plot::Global(3);
    const plot::Node other = plot::Global(4);
    // Slots count from 0. A search that starts from an item begins after it, so looking for "Rest"
    // from the second item finds nothing. Deleting the first item moves the second to slot 0, and
    // the swap then puts the item of the new menu in its place. Twenty more items fill slots 1 to
    // 20; with 21 the menu is full, so the last AddMenuItem fails and logs two lines.
    const std::vector<Step> steps{
        {keep(menu, Cmd(CreateMenu)), 1},
        {keep(first, Cmd(AddMenuItem, menu)), 1},
        {keep(second, Cmd(AddMenuItem, menu)), 1},
        {put(1, "Rest")},
        {Cmd(SetMenuItemCaption, second, 1)},
        {Cmd(SetMenuItemCaption, second, 32), 0, {"set menu item caption: invalid string ID 32"}},
        {Cmd(GetMenuItemCaption, second, 0)},
        holds("Rest"),
        {Cmd(FindMenuItemCaption, menu, 1, 0, 0) == second, 1},
        {Cmd(FindMenuItemCaption, menu, 1, 0, second), 0},
        {Cmd(WriteMenuItemInt, first, 29, 44)},
        {Cmd(ReadMenuItemInt, first, 29), 44},
        {Cmd(MenuItemBySlot, menu, 1, 1) == second, 1},
        {Cmd(NextMenuItem, first, 0) == second, 1},
        {Cmd(NextMenuItem, second, 0), 0},
        {Cmd(PreviousMenuItem, second, 0) == first, 1},
        {Cmd(PreviousMenuItem, first, 0), 0},
        {Cmd(SelectMenuItem, second)},
        {Cmd(SelectedMenuItem, menu) == second, 1},
        {Cmd(DeleteMenuItem, first)},
        {Cmd(MenuItemSlot, second), 0},
        {Cmd(MenuItemSlot, first), 0, {"menu item slot: invalid menu handle -1"}},
        {keep(other, Cmd(AddMenuItem, Cmd(CreateMenu))), 1},
        {Cmd(SwapMenuItems, second, other)},
        {Cmd(ParentMenu, other) == menu, 1},
        {Cmd(ParentMenu, second) == Cmd(TopMenu), 1},
        {plot::For(plot::Global(5), 1, 20, 1, {plot::Set(other, Cmd(AddMenuItem, menu))})},
        {Cmd(MenuItemSlot, other), 20},
        {Cmd(FindMenuItemCaption, menu, 1, 0, other),
         0,
         {"find menu item caption: invalid menu item handle 21"}},
        {Cmd(AddMenuItem, menu),
         0,
         {"No room to append \"\" to menu ", "add menu item: failed. menu 0 is full"}},
    };
    expect_steps({}, steps);
}

}  // namespace

}  // namespace quendral
