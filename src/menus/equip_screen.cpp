// The equipment screen: what a hero wears, what else it could, and what that would change.
#include <fmt/core.h>

#include "core/input/controls.h"
#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/util/text.h"
#include "core/video/font.h"
#include "data/records/general.h"
#include "data/records/global_strings.h"
#include "data/records/names.h"
#include "data/state/auto_tags.h"
#include "data/state/inventory.h"
#include "data/state/party.h"
#include "menus/equipping.h"
#include "menus/hero_row.h"
#include "menus/screen_frame.h"
#include "menus/screens.h"

namespace quendral {
namespace {

// The menu's rows are the equipment slots, and then these.
constexpr int remove_row = equip_slots;
constexpr int exit_row = remove_row + 1;
constexpr int row_width = 8;
// The list's box reaches from y 24 to 176. Rows of 8 pixels starting at 28 put the eighteenth at
// 164, still inside.
constexpr int list_rows = 18;

// State shared by the key handlers and the drawing code. The rows and the wardrobe are copies of
// what the hero wears and the inventory holds, so rebuild must follow each change of hero or
// equipment. While listing is set, row is an equipment slot, never one of the two rows after them.
struct EquipScreen {
    int hero = 0;  // a party slot
    int row = 0;
    Wardrobe wardrobe;
    std::array<std::string, exit_row + 1> rows;

    // The list for the slot under the cursor: its wearable items, and a last entry for none.
    bool listing = false;
    int list_cursor = 0;
    int list_top = 0;
    StatRow preview;

    StatNames names = load_stat_names();
    std::string default_weapon_name;

    // One past the wearable items: with 3 items, entries 0 to 2 are items and entry 3 means
    // wearing none. Valid only while row is an equipment slot.
    int last_entry() const { return static_cast<int>(wardrobe[row].size()); }
    int listed_item() const {
        return list_cursor == last_entry() ? none : inventory[wardrobe[row][list_cursor]].item;
    }
    // A slot with nothing to put on can still be opened if something is worn there, so that it can
    // be taken off.
    bool offers_choice(int equip_slot) const {
        return !wardrobe[equip_slot].empty() || equipment[hero][equip_slot] >= 0;
    }
};

// The wardrobe holds positions in the inventory, which go stale as soon as an item enters or
// leaves it.
void rebuild(EquipScreen& screen) {
    screen.default_weapon_name = padtext(itemname(herostat[screen.hero].default_weapon), " ", 11);
    for (int row = 0; row < equip_slots; ++row) {
        const int item = equipment[screen.hero][row];
        screen.rows[row] = padtext(item < 0 ? "" : itemname(item), " ", row_width);
    }
    screen.rows[remove_row] = padtext(globalstring(caption::unequip_all), " ", row_width);
    screen.rows[exit_row] = padtext(globalstring(caption::equip_exit), " ", row_width);
    screen.wardrobe = wearable_items(screen.hero);
}

void point_at_entry(EquipScreen& screen, int entry, Gen sound) {
    // Stepping past either end stays there instead of wrapping as the menu does.
    screen.list_cursor = clampint(entry, 0, screen.last_entry());
    // Scrolls just far enough to keep the cursor in view: with the cursor at 20 and the top at 0,
    // the top becomes 3. Opening the list at entry 0 also brings an old top back to 0.
    screen.list_top =
        clampint(screen.list_top, screen.list_cursor - (list_rows - 1), screen.list_cursor);
    screen.preview = equipment_gain(screen.listed_item(), screen.hero, screen.row);
    playgamesound(sound);
}

void close_list(EquipScreen& screen, Gen sound) {
    screen.listing = false;
    // draw_stats adds the preview to the hero's maximums. Left in place after a change, it would
    // count the new item twice.
    screen.preview = {};
    playgamesound(sound);
}

// Expects a row other than exit_row, which handle_menu_keys deals with first; offers_choice would
// index past the wardrobe with it.
void choose_row(EquipScreen& screen) {
    if (screen.row == remove_row) {
        playgamesound(Gen::CancelSound);
        // Taking off the weapon this way puts the default weapon in its place.
        for (int slot = 0; slot < equip_slots; ++slot) change_equipment(none, screen.hero, slot);
        rebuild(screen);
    } else if (screen.offers_choice(screen.row)) {
        screen.listing = true;
        point_at_entry(screen, 0, Gen::AcceptSound);
    }
    setitemtags();
}

void step_row(EquipScreen& screen, int direction) {
    screen.row = wrapstep(screen.row, 0, exit_row, direction);
    playgamesound(Gen::CursorSound);
}

// Answers whether the screen stays open.
bool handle_menu_keys(EquipScreen& screen) {
    if (pressed(Control::Cancel)) return false;
    // Another hero has other equipment and other wearable items, so the rows must be rebuilt
    // before a key in the same tick can open a list.
    if (browse_heroes(screen.hero)) rebuild(screen);
    if (pressed(Control::Up)) step_row(screen, -1);
    if (pressed(Control::Down)) step_row(screen, 1);
    if (!pressed(Control::Use)) return true;
    if (screen.row == exit_row) return false;
    choose_row(screen);
    return true;
}

void handle_list_keys(EquipScreen& screen) {
    if (pressed(Control::Cancel)) {
        close_list(screen, Gen::CancelSound);
        return;
    }
    if (pressed(Control::Up)) point_at_entry(screen, screen.list_cursor - 1, Gen::CursorSound);
    if (pressed(Control::Down)) point_at_entry(screen, screen.list_cursor + 1, Gen::CursorSound);
    if (!pressed(Control::Use)) return;
    // The item is read before the change, because the change moves items in and out of the
    // inventory that the wardrobe points into.
    const int item = screen.listed_item();
    change_equipment(item, screen.hero, screen.row);
    rebuild(screen);
    close_list(screen, item == none ? Gen::CancelSound : Gen::AcceptSound);
}

// Answers whether the screen stays open.
bool handle_keys(EquipScreen& screen) {
    if (!screen.listing) return handle_menu_keys(screen);
    handle_list_keys(screen);
    return true;
}

void draw_stats(const EquipScreen& screen, bool blink) {
    centerbox(84, 100, 140, 130, 4, drawpage);
    for (Stat stat : all_stats) {
        const int y = 42 + 10 * ordinal(stat);
        // All zero while no list is open, so the plain maximums are shown without a change beside
        // them.
        const int change = screen.preview[stat];
        const std::string change_text = change == 0 ? "" : fmt::format("{:+}", change);
        printoutlined(screen.names.stats[stat] + change_text, 20, y, uicolors[Ui::MenuText],
                      drawpage);

        // Shows the maximum as it would be after the change, cut to the stat's cap, so it can rise
        // by less than the change printed next to the name.
        const std::string value =
            formatint(capstat(stat, herostat[screen.hero].maximum[stat] + change));
        const int color = change < 0 ? uicolors[Ui::Disabled] : rowcolor(change > 0, blink);
        printoutlined(value, 148 - textwidth(value), y, color, drawpage);
    }
}

// Away from the cursor, a slot that offers no choice gets the box's own fill, unlike the other
// rows. Under the cursor, the background stops blinking when the inventory has nothing for the
// slot, even if a worn item could still be taken off.
int row_background(const EquipScreen& screen, int row, bool blink) {
    const bool is_slot = row < equip_slots;
    if (row != screen.row) {
        return uicolors[is_slot && !screen.offers_choice(row) ? Ui::BoxFill : Ui::Highlight];
    }
    return blinkcolor(Ui::Highlight, blink || (is_slot && screen.wardrobe[row].empty()));
}

void draw_menu(const EquipScreen& screen, bool blink) {
    for (int row = 0; row <= exit_row; ++row) {
        settextcolors(rowcolor(row == screen.row, blink), row_background(screen, row, blink));
        printtext(screen.rows[row], 204, 45 + 9 * row, drawpage);
    }
    // The last two rows have no slot name, and entry into equip_slot_name is limited to real
    // slots.
    if (screen.row >= equip_slots) return;
    const std::string name = equip_slot_name(screen.row, screen.names);
    centerbox(236, 20, textwidth(name) + 16, 20, 4, drawpage);
    print_label(name, 236, 16);
}

std::string entry_text(const EquipScreen& screen, int entry) {
    if (entry < screen.last_entry()) return inventory[screen.wardrobe[screen.row][entry]].text;
    // The last entry names what choosing none leads to: the default weapon in the weapon slot,
    // nothing elsewhere.
    return screen.row == weapon_slot ? screen.default_weapon_name : globalstring(caption::nothing);
}

void draw_list(const EquipScreen& screen, bool blink) {
    centerbox(236, 100, 96, 152, 4, drawpage);
    // The entry for none counts as a row too, so last can equal last_entry.
    const int last = smaller(screen.list_top + list_rows - 1, screen.last_entry());
    for (int entry = screen.list_top; entry <= last; ++entry) {
        const bool at_cursor = entry == screen.list_cursor;
        settextcolors(rowcolor(at_cursor, blink), at_cursor ? uicolors[Ui::HighlightBlink] : 0);
        printtext(entry_text(screen, entry), 192, 28 + 8 * (entry - screen.list_top), drawpage);
    }
}

void draw(const EquipScreen& screen, bool blink) {
    centercheckeredbox(160, 100, 304, 184, 1, drawpage);
    centerbox(84, 16, 140, 20, 4, drawpage);
    print_label(heroname[screen.hero], 84, 12);
    draw_stats(screen, blink);
    centerbox(236, 75, 80, 78, 4, drawpage);
    // The list's box is larger than the menu's, 96 by 152 against 80 by 78, and covers it
    // completely when drawn over it.
    if (screen.listing) {
        draw_list(screen, blink);
    } else {
        draw_menu(screen, blink);
    }
}

}  // namespace

void equip_screen(int slot) {
    ScreenFrame frame;
    EquipScreen screen{.hero = slot};
    // Must come before the first tick, since the handlers and the drawing read the wardrobe and
    // the row texts it fills.
    rebuild(screen);
    enter_screen();
    run_screen(
        frame, [&] { return handle_keys(screen); }, [&] { draw(screen, frame.blink()); });
    clear_use_and_cancel();
    playgamesound(Gen::CancelSound);
}

}  // namespace quendral
