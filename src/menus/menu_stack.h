// The open game-defined menus, which lie over the running map.
#pragma once

#include <string_view>
#include <vector>

#include "core/ui/entry.h"
#include "data/host.h"
#include "data/records/menu.h"

namespace quendral {

// Bottom to top, in step with each other.
inline std::vector<MenuDef> menustack;
inline std::vector<MenuView> menustate;
inline int menutop() {
    return static_cast<int>(menustack.size()) - 1;
}

// Answers the menu's handle. The id `none` opens an empty menu.
int push_menu(int id, bool allow_duplicate = false);
void remove_menu(int slot);
void bring_menu_forward(int slot);

// A style that does not exist is drawn like the nearest. It is logged when set, not in every frame.
void check_box_style(const MenuDef& menu, std::string_view who);

bool top_menu_allows_gameplay();
bool top_menu_allows_player();
bool main_menu_allowed();

// Once per tick each: which items are disabled, then the views that asked to be fitted again.
void refresh_menu_items();
void reset_changed_menu_views();

// Scripts name menus and items by handles, which are never reused; 0 is no handle. The searches
// for a slot answer none when they find nothing.
struct MenuItemPlace {
    int menu = none;
    int item = none;
};
int menu_slot_by_id(int id);
int menu_slot_by_handle(int handle);
int item_slot_by_handle(int handle, int menu_slot);
MenuItemPlace locate_menu_item(int handle);
int item_slot_by_caption(int menu_slot, std::string_view text, int first_slot, bool visible_only);
int item_handle_at(int menu_slot, int item_slot, bool visible_only);
int new_item_handle(MenuEntry& item);

}  // namespace quendral
