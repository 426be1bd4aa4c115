// The main menu, and a journal whose entries appear as the quest goes on.
#include "sample/contents.h"
#include "sample/ids.h"

namespace quendral::sample {
namespace {

MenuDef main_menu() {
    using enum SpecialScreen;
    MenuDef menu{.name = "Main", .min_width = 12};
    const auto add_screens = [&](std::initializer_list<SpecialScreen> screens) {
        for (const SpecialScreen screen : screens) {
            // The caption is left empty, and the entry is told apart by its screen number alone.
            add_item_to_menu(menu, "", MenuItemType::Screen, ordinal(screen));
        }
    };
    add_screens({Items, Spells, Status, Equip, Order});
    const int slot = add_item_to_menu(menu, "Journal", MenuItemType::Menu, menu::Journal);
    menu.items[slot].flags.set(MenuItemFlag::CloseWhenSelected);
    add_screens({MapIfAllowed, SaveIfAllowed, Quit, Volume});
    return menu;
}

// Each entry shows while tag `from` is on and tag `until` is still off, the minus sign standing
// for "off". The oar's entry has conditions 4 and -6, so it appears when the ferryman's oar is
// asked for and goes when the boat is lent. At that moment the island's entry, with conditions 6
// and -9, takes its place.
MenuDef journal() {
    MenuDef menu{.name = "Journal", .box_style = 1};
    const auto add_entry = [&](std::string_view caption, int box, int from, int until) {
        MenuEntry& entry = menu.items[add_item_to_menu(menu, caption, MenuItemType::TextBox, box)];
        entry.condition1 = from;
        entry.condition2 = -until;
        // Without the hiding flag, an entry whose conditions fail would still be listed and give
        // away what lies ahead.
        entry.flags = {MenuItemFlag::HideWhenDisabled, MenuItemFlag::CloseWhenSelected};
    };
    add_entry("The stolen flame", box::JournalFlame, always, tag::MothBeaten);
    add_entry("The ferryman's oar", box::JournalOar, tag::AskedForOar, tag::BoatLent);
    add_entry("The island", box::JournalCave, tag::BoatLent, tag::MothBeaten);
    return menu;
}

}  // namespace

void add_menus(Game& game) {
    game.menus[menu::Main] = main_menu();
    game.menus[menu::Journal] = journal();
}

}  // namespace quendral::sample
