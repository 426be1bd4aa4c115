/*
 * Keeps the open menus in two vectors, definitions and views, that are changed alike, so one slot
 * number serves for both. refresh_menu_items works out which items are disabled, sorts the menus
 * where that changed and marks their views; reset_changed_menu_views fits the marked views
 * afterwards, so it belongs after the refresh. A slot shifts when a menu below it closes or moves,
 * while a handle stays with its menu or item, which is why the searches turn handles back into
 * slots.
 */
#include "menus/menu_stack.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/util/log.h"
#include "data/state/current_map.h"
#include "data/state/tags.h"
#include "menus/menu_drawing.h"

namespace quendral {
namespace {

constexpr int last_box_style = 14;

// Both counters are raised before use, so the first handle given out is 1 and 0 stays free to mean
// none.
int lastmenuhandle = 0;
int lastitemhandle = 0;

int new_menu_handles(MenuDef& menu) {
    menu.handle = ++lastmenuhandle;
    for (MenuEntry& item : menu.items) new_item_handle(item);
    return menu.handle;
}

bool counts(const MenuEntry& item, bool visible_only) {
    return visible_only ? item.visible() : item.exists;
}

bool is_disabled(const MenuEntry& item) {
    // A failed tag condition decides first. The two special screens then follow the current map's
    // settings and do not reach the caption test.
    if (!tagcondition(item.condition1, true) || !tagcondition(item.condition2, true)) return true;
    if (item.opens(SpecialScreen::MapIfAllowed)) return gmap[MapField::MinimapAllowed] == 0;
    if (item.opens(SpecialScreen::SaveIfAllowed)) return gmap[MapField::SavingAllowed] == 0;
    return item.is_disabled_caption();
}

// Answers whether any item changed.
bool update_disabled_flags(MenuDef& menu) {
    bool changed = false;
    for (MenuEntry& item : menu.items) {
        const bool disabled = is_disabled(item);
        // The loop goes on after the first change, since stopping there would leave the later
        // items with old flags.
        if (std::exchange(item.disabled, disabled) != disabled) changed = true;
    }
    return changed;
}

// The cursor follows its item, which it knows by the sort order.
void reorder_under_cursor(MenuDef& menu, MenuView& view) {
    // An empty option equals no sort order, so a cursor outside the slots stays as it is. A cursor
    // whose item is no longer visible keeps its slot number too.
    std::optional<int> selected;
    if (inrange(view.cursor, 0, menu_slots - 1)) selected = menu.items[view.cursor].sort_order;
    order_menu_items(menu.items);
    for (int slot = 0; slot < menu_slots && menu.items[slot].visible(); ++slot) {
        if (menu.items[slot].sort_order != selected) continue;
        view.cursor = slot;
        return;
    }
}

}  // namespace

int push_menu(int id, bool allow_duplicate) {
    // A negative id opens a new menu even if one with that id is open. Otherwise an open menu
    // comes to the top with its old handle and cursor, unless duplicates are allowed.
    if (const int open = menu_slot_by_id(id); id >= 0 && !allow_duplicate && open != none) {
        bring_menu_forward(open);
        return menustack.back().handle;
    }
    MenuDef& menu = menustack.emplace_back(load_menu_def(id));
    check_box_style(menu, "push_menu");
    reset_menu_view(menustate.emplace_back(MenuView{.active = true}), menu);
    refresh_menu_items();
    return new_menu_handles(menu);
}

void check_box_style(const MenuDef& menu, std::string_view who) {
    checkrange(menu.box_style, 0, last_box_style, who, "box style");
}

void remove_menu(int slot) {
    if (!checkindex(slot, menustack, "remove_menu", "slot")) return;
    menustack.erase(menustack.begin() + slot);
    menustate.erase(menustate.begin() + slot);
    if (!menustate.empty()) menustate.back().active = true;
}

void close_all_menus() {
    menustack.clear();
    menustate.clear();
}

void bring_menu_forward(int slot) {
    if (!checkindex(slot, menustack, "bring_menu_forward", "slot")) return;
    // Raising slot 1 of A B C D gives A C D B: the menus above it each move down one slot. Both
    // vectors need the same rotation to stay in step.
    std::rotate(menustack.begin() + slot, menustack.begin() + slot + 1, menustack.end());
    std::rotate(menustate.begin() + slot, menustate.begin() + slot + 1, menustate.end());
}

bool top_menu_allows_gameplay() {
    return menustack.empty() || menustack.back().flags.has(MenuFlag::AllowGameplay);
}

bool top_menu_allows_player() {
    return menustack.empty() || !menustack.back().flags.has(MenuFlag::SuspendPlayer);
}

bool main_menu_allowed() {
    // The whole stack counts here, not just the top, so a covered menu can still keep the main
    // menu closed.
    return std::ranges::none_of(menustack, [](const MenuDef& menu) {
        return menu.id == main_menu_id || menu.flags.has(MenuFlag::PreventMainMenu);
    });
}

void refresh_menu_items() {
    for (int slot = 0; slot <= menutop(); ++slot) {
        if (!update_disabled_flags(menustack[slot])) continue;
        reorder_under_cursor(menustack[slot], menustate[slot]);
        // Only a mark: the view is fitted in reset_changed_menu_views, once, however many items
        // changed.
        menustate[slot].needs_reset = true;
    }
}

void reset_changed_menu_views() {
    for (int slot = 0; slot <= menutop(); ++slot) {
        if (std::exchange(menustate[slot].needs_reset, false)) {
            reset_menu_view(menustate[slot], menustack[slot]);
        }
    }
}

int menu_slot_by_id(int id) {
    // Searched from the top down, so among duplicates the topmost one answers.
    for (int slot = menutop(); slot >= 0; --slot) {
        if (menustack[slot].id == id) return slot;
    }
    return none;
}

int menu_slot_by_handle(int handle) {
    for (int slot = 0; slot <= menutop(); ++slot) {
        if (menustack[slot].handle == handle) return slot;
    }
    return none;
}

int item_slot_by_handle(int handle, int menu_slot) {
    if (!inrange(menu_slot, 0, menutop())) return none;
    const MenuEntries& items = menustack[menu_slot].items;
    for (int slot = 0; slot < menu_slots; ++slot) {
        // An entry that does not exist may still hold an old number, since new_item_handle leaves
        // it untouched, so the handle alone does not decide.
        if (items[slot].exists && items[slot].handle == handle) return slot;
    }
    return none;
}

MenuItemPlace locate_menu_item(int handle) {
    for (int menu = 0; menu <= menutop(); ++menu) {
        if (const int item = item_slot_by_handle(handle, menu); item != none) return {menu, item};
    }
    return {};
}

int item_slot_by_caption(int menu_slot, std::string_view text, int first_slot, bool visible_only) {
    // The caller has to give the slot of an open menu. A negative first_slot starts the search at
    // 0, and one past the end finds nothing.
    const MenuDef& menu = menustack[menu_slot];
    for (int slot = larger(first_slot, 0); slot < menu_slots; ++slot) {
        const MenuEntry& item = menu.items[slot];
        if (counts(item, visible_only) && item_caption_text(item, menu) == text) return slot;
    }
    return none;
}

int item_handle_at(int menu_slot, int item_slot, bool visible_only) {
    if (!inrange(menu_slot, 0, menutop()) || !inrange(item_slot, 0, menu_slots - 1)) return 0;
    const MenuEntry& item = menustack[menu_slot].items[item_slot];
    return counts(item, visible_only) ? item.handle : 0;
}

int new_item_handle(MenuEntry& item) {
    if (!item.exists) return 0;
    item.handle = ++lastitemhandle;
    return item.handle;
}

}  // namespace quendral
