/*
 * Checks how menus are loaded from and saved to two lumps: menus.bin, with a record for each menu,
 * and menuitem.bin, where the items of different menus lie mixed. An item's record names its owner
 * in word 0 as the menu's number plus one, and 0 marks a free record. The fixture first sets the
 * record sizes and the counts in gen that loading and saving rely on. Tests then write items by
 * hand, load, change or save a menu, and read the raw words back. gen[Gen::LastMenuItem] links the
 * steps: saving goes by it to find records, and loading corrects it when the file is shorter.
 */
#include "data/records/menu.h"

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <span>

#include <gmock/gmock.h>

#include "data/records/general.h"
#include "data/records/loose_lumps.h"

namespace quendral {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MenuFiles : public LooseLumps {
protected:
    MenuFiles() {
        // Words 5 and 6 are the sizes of a menu's record and of an item's: 48 bytes or 24 words,
        // and 64 bytes or 32 words.
        write_words("binsize.bin", {0, 0, 0, 0, 0, 48, 64});
        gen[Gen::LastMenu] = 1;
        gen[Gen::LastMenuItem] = none;
    }
};

struct StoredItem {
    // The owner's number plus one, so that 0 can mean a free record.
    int member = 0;
    char caption = ' ';
    int sort_order = 0;
};

// The caption is a length of 1 in word 1 and its character in word 2. Words not set here keep
// their numbers even in a free record, so a test can tell a cleared record from one left alone. An
// empty list sets the last record to -1.
void write_items(const std::vector<StoredItem>& items) {
    std::vector<int> lump;
    for (const StoredItem& item : items) {
        auto words = numbered_words(32);
        words[0] = item.member;
        words[1] = 1;
        words[2] = item.caption;
        words[21] = item.sort_order;
        lump.insert(lump.end(), words.begin(), words.end());
    }
    write_words("menuitem.bin", lump);
    gen[Gen::LastMenuItem] = static_cast<int>(items.size()) - 1;
}

std::vector<int> stored_members() {
    const std::vector<int> lump = read_words("menuitem.bin");
    std::vector<int> members;
    for (std::size_t i = 0; i < lump.size(); i += 32) members.push_back(lump[i]);
    return members;
}

std::string captions(const MenuDef& menu) {
    std::string all;
    for (const MenuEntry& item : menu.items) all += item.exists ? item.caption : "";
    return all;
}

// Scripts do not count a menu's words as the lump does: the flags are word 14 in the lump but
// offset 15 here, and the border is word 22 but offset 23. For an item's flags both are 28.
TEST_F(MenuFiles, FieldsLieWhereScriptsFindThem) {
    auto words = numbered_words(24);
    words[0] = 2;
    words[1] = 0x6948;
    // Just the low byte holds flags: 0x84 is bits 2 and 7, and the 0x7F above it is dropped.
    words[14] = 0x7F84;
    write_words("menus.bin", as_record(1, words));
    write_items({{2, 'a'}});

    MenuDef menu = load_menu_def(1);
    MenuEntry& item = menu.items[0];
    EXPECT_EQ(menu.name, "Hi");
    EXPECT_THAT((std::array{menu.box_style, menu.text_color, menu.max_rows, menu.offset.x,
                            menu.offset.y, menu.anchor.x, menu.anchor.y, menu.alignment,
                            menu.min_width, menu.max_caption_length, menu.border}),
                ElementsAre(1011, 1012, 1013, 1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022));
    EXPECT_EQ(menu.flags, Flags<MenuFlag>({MenuFlag::AllowGameplay, MenuFlag::PreventMainMenu}));
    EXPECT_THAT((std::array{ordinal(item.type), item.subtype, item.condition1, item.condition2,
                            item.set_tag, item.toggle_tag, item.extra[0], item.extra[2]}),
                ElementsAre(1022, 1023, 1024, 1025, 1026, 1027, 1029, 1031));

    write_menu_int(menu, 23, 100000);
    // An item has two flags, so writing -1 sets both and reads back as 3.
    write_menu_item_int(item, 28, -1);
    EXPECT_EQ(menu.border, 100000);
    EXPECT_EQ(read_menu_int(menu, 15), 0x84);
    EXPECT_EQ(read_menu_item_int(item, 28), 3);
    EXPECT_EQ(read_menu_int(menu, 11), 0);
    // The sort order is word 21 in the lump, yet scripts may not write it: the call is logged and
    // the order stays 0.
    write_menu_item_int(item, 21, 5);
    EXPECT_EQ(item.sort_order, 0);
    EXPECT_THAT(log_lines(), ElementsAre("read_menu_int: 11 is an invalid integer offset",
                                         "write_menu_item_int: 21 is an invalid integer offset"));
}

TEST_F(MenuFiles, ItemsAreGatheredAndSorted) {
    // Sorting swaps entries and does not keep equal ones in file order. With a, b and c at 5, 5
    // and 1, c trades places with a, which gives "cba".
    write_items({{1, 'a', 5}, {2, 'x', 0}, {1, 'b', 5}, {0, 'y', 0}, {1, 'c', 1}});
    // The count goes far past the five records in the file, so loading sets it to 4 and logs that.
    gen[Gen::LastMenuItem] = 30000;
    MenuDef menu = load_menu_def(0);
    EXPECT_EQ(captions(menu), "cba");
    EXPECT_EQ(gen[Gen::LastMenuItem], 4);
    EXPECT_THAT(log_lines(), ElementsAre("menuitem.bin record count sanity check failed 30000->4"));

    // An item that is hidden because it is disabled moves behind the shown ones, although c had
    // the lowest order.
    menu.items[0].disabled = true;
    menu.items[0].flags = {MenuItemFlag::HideWhenDisabled};
    order_menu_items(menu.items);
    EXPECT_EQ(captions(menu), "bac");

    EXPECT_EQ(load_menu_def(2).id, none);
    // Without a recorded size for items none can be read, and the menu loads empty.
    write_words("binsize.bin", {});
    EXPECT_THAT(captions(load_menu_def(0)), IsEmpty());
}

TEST_F(MenuFiles, AMenuHoldsTwentyOneItems) {
    // Two items more than a menu has room for: loading drops them, and adding another is refused
    // with none and a line in the log.
    write_items(std::vector<StoredItem>(23, {1, 'a'}));
    MenuDef menu = load_menu_def(0);
    menu.name = "Main";
    EXPECT_EQ(captions(menu), std::string(21, 'a'));
    EXPECT_EQ(add_item_to_menu(menu, "More", MenuItemType::Caption, 0), none);
    EXPECT_THAT(log_lines(), ElementsAre("No room to append \"More\" to menu Main"));
}

TEST_F(MenuFiles, SavingReusesFreeRecordsBeforeAppending) {
    write_items({{1, 'a'}, {2, 'x'}, {0}, {1, 'b'}});
    MenuDef menu = load_menu_def(0);
    // Slot 1 is b, stored in record 3. Saving puts a back into record 0 and clears record 3, while
    // record 1 of the other menu stays.
    blank_menu_item(menu.items[1]);
    save_menu_def(menu, 0);
    EXPECT_THAT(stored_members(), ElementsAre(1, 2, 0, 0));

    for (const char* caption : {"c", "d", "e"}) {
        add_item_to_menu(menu, caption, MenuItemType::Caption, 0);
    }
    save_menu_def(menu, 0);
    // Records 2 and 3 are free and take c and d; e finds no free record and is appended as record
    // 4, which also raises the count.
    EXPECT_THAT(stored_members(), ElementsAre(1, 2, 1, 1, 1));
    EXPECT_EQ(gen[Gen::LastMenuItem], 4);
    EXPECT_EQ(captions(load_menu_def(0)), "acde");
}

TEST_F(MenuFiles, DefaultMenu) {
    MenuDef menu = build_default_menu();
    save_menu_def(menu, 0);
    EXPECT_EQ(read_words("menus.bin")[14], 1);
    // Word 20 is the least width.
    EXPECT_EQ(read_words("menus.bin")[20], 14);

    const std::vector<int> lump = read_words("menuitem.bin");
    std::vector<int> screens;
    std::vector<int> flags;
    for (std::size_t at = 0; at < lump.size(); at += 32) {
        // Word 23 is the subtype, which for these items is the screen to open, and word 28 holds
        // the flags.
        screens.push_back(lump[at + 23]);
        flags.push_back(lump[at + 28]);
    }
    EXPECT_THAT(screens, ElementsAre(0, 1, 2, 3, 6, 7, 8, 10, 11));
    EXPECT_THAT(flags, ElementsAre(0, 0, 0, 0, 0, 1, 1, 0, 0));
}

// The general data may count more records than the file holds, as after an upgrade that had no
// file of items: the records it counts are filled first, and only the rest is appended.
TEST_F(MenuFiles, TheDefaultMenuFillsTheCountedRecordsBeforeAppending) {
    struct Case {
        int last_record;
        int records;
        int last_after;
        bool logged;
    };
    // With 20 as the last record all 21 slots are written, nine items and twelve empty ones. With
    // 0 the one counted record is used and eight are appended, as empty slots add no record. A
    // count of -7 is logged and then treated like none.
    for (const Case& c : {Case{20, 21, 20, false},
                          {8, 9, 8, false},
                          {0, 9, 8, false},
                          {none, 9, 8, false},
                          {-7, 9, 8, true}}) {
        std::filesystem::remove(playfile("menuitem.bin"));
        gen[Gen::LastMenuItem] = c.last_record;
        clear_log();
        MenuDef menu = build_default_menu();
        save_menu_def(menu, 0);

        std::vector<int> members(c.records);
        std::fill_n(members.begin(), 9, 1);
        EXPECT_EQ(stored_members(), members) << c.last_record;
        EXPECT_EQ(gen[Gen::LastMenuItem], c.last_after);
        EXPECT_EQ(log_lines().size(), c.logged ? 1 : 0);
        EXPECT_TRUE(load_menu_def(0).items[8].opens(SpecialScreen::Volume));
    }
    EXPECT_THAT(log_lines(), ElementsAre("save_menu_def: invalid last menu item record -7"));
}

// What saving did to each record, by comparing it with what it held: 'S' an item of menu 0, in slot
// order, 'c' cleared, '=' as it was.
std::string touched_records(const std::vector<int>& before) {
    const std::vector<int> after = read_words("menuitem.bin");
    std::string touched;
    std::vector<int> sort_orders;
    for (std::size_t at = 0; at < after.size(); at += 32) {
        const auto record =
            std::span(after).subspan(at, std::min<std::size_t>(32, after.size() - at));
        // This comparison comes first, so a record that was all zeros and still is counts as
        // untouched, not as cleared.
        if (at < before.size() && std::ranges::equal(record, std::span(before).subspan(at, 32))) {
            touched += '=';
        } else if (std::ranges::all_of(record, [](int word) { return word == 0; })) {
            touched += 'c';
        } else if (record[0] == 1) {
            touched += 'S';
            sort_orders.push_back(record[21]);
        } else {
            touched += '?';
        }
    }
    std::vector<int> slots(sort_orders.size());
    std::iota(slots.begin(), slots.end(), 0);
    // Taken in file order the saved items must have the orders 0, 1, 2 and so on, so slots may not
    // be written out of turn.
    EXPECT_EQ(sort_orders, slots);
    return touched;
}

// The default menu saved over records of menu 0 (1), of menu 1 (2) and free ones (0) that still
// hold words. Its slots go into the free records in file order and stop after slot 20, which a
// record past the end of the file takes only when the free ones before it run short.
TEST_F(MenuFiles, SavingTouchesOnlyTheRecordsItNeeds) {
    struct Case {
        std::string members;
        int last_record;
        std::string touched;
        int last_after;
        std::vector<std::string> next_load;
    };
    // In the third case the 21 slots use the menu's own and the free records up to number 21,
    // passing over record 2 of the other menu. Record 22 is free but no longer needed, so it
    // stays; record 23 belonged to menu 0 and is cleared. In the last case three records can be
    // used and six are appended, which makes 10 the last.
    const std::vector<Case> cases = {
        {"101000100",
         40,
         "SSSSSSSSScccccccccccc",
         40,
         {"menuitem.bin record count sanity check failed 40->20"}},
        {"101000100",
         INT16_MAX,
         "SSSSSSSSScccccccccccc",
         INT16_MAX,
         {"menuitem.bin record count sanity check failed 32767->20"}},
        {"10200000000000000000000120", 25, "SS=SSSSSSScccccccccccc=c==", 25, {}},
        {"20201", 4, "=S=SSSSSSSS", 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.members);
        std::vector<StoredItem> stored;
        for (const char member : c.members) stored.push_back({member - '0', 'x'});
        write_items(stored);
        const std::vector<int> before = read_words("menuitem.bin");
        gen[Gen::LastMenuItem] = c.last_record;
        clear_log();

        MenuDef menu = build_default_menu();
        save_menu_def(menu, 0);
        EXPECT_EQ(touched_records(before), c.touched);
        EXPECT_EQ(read_bytes("menuitem.bin").size(), c.touched.size() * 64);
        EXPECT_EQ(gen[Gen::LastMenuItem], c.last_after);

        const MenuDef loaded = load_menu_def(0);
        EXPECT_EQ(std::ranges::count_if(loaded.items, &MenuEntry::exists), 9);
        EXPECT_TRUE(loaded.items[8].opens(SpecialScreen::Volume));
        EXPECT_EQ(log_lines(), c.next_load);
        // Loading may correct the count in gen but leaves the length of the file alone.
        EXPECT_EQ(read_bytes("menuitem.bin").size(), c.touched.size() * 64);
    }
}

}  // namespace
}  // namespace quendral
