// The menus that a game defines, and their items.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/io/words.h"
#include "core/util/enum_array.h"
#include "core/util/numbers.h"

namespace quendral {

constexpr int main_menu_id = 0;
constexpr int menu_slots = 21;

// An item's subtype is, in turn: whether it is disabled, a SpecialScreen, a menu, a box, a script.
enum class MenuItemType { Caption, Screen, Menu, TextBox, Script };
enum class SpecialScreen {
    Items,
    Spells,
    Status,
    Equip,
    Order,
    Team,
    OrderOrTeam,
    MapIfAllowed,
    SaveIfAllowed,
    Load,
    Quit,
    Volume,
    Map,
    Save
};
enum class MenuItemFlag { HideWhenDisabled, CloseWhenSelected };
enum class MenuFlag {
    Translucent,
    NoScrollBar,
    AllowGameplay,
    SuspendPlayer,
    NoBox,
    NoCancel,
    IgnoreKeys,
    PreventMainMenu
};

struct MenuEntry {
    int handle = 0;
    bool exists = false;
    bool disabled = false;
    int member = none;    // the menu it is stored with
    std::string caption;  // empty: a default by type
    int sort_order = 0;
    MenuItemType type = MenuItemType::Caption;
    int subtype = 0;
    int condition1 = 0;
    int condition2 = 0;
    int set_tag = 0;
    int toggle_tag = 0;
    Flags<MenuItemFlag> flags;
    std::array<int, 3> extra{};

    bool visible() const {
        return exists && !(disabled && flags.has(MenuItemFlag::HideWhenDisabled));
    }
    bool is_disabled_caption() const { return type == MenuItemType::Caption && subtype == 1; }
    bool opens(SpecialScreen screen) const {
        return type == MenuItemType::Screen && subtype == ordinal(screen);
    }
};
using MenuEntries = std::array<MenuEntry, menu_slots>;

struct MenuDef {
    int id = none;
    int handle = 0;
    std::string name;
    int box_style = 0;
    int text_color = 0;  // 0: the usual one
    int max_rows = 0;    // 0: no limit
    MenuEntries items;   // visible ones first
    Flags<MenuFlag> flags;
    Point offset;  // from the centre of the screen
    Point anchor;  // like the alignment: -1 left or top, 0 centre, 1 right or bottom
    int alignment = 0;
    int min_width = 0;           // characters
    int max_caption_length = 0;  // 0: no limit
    int border = 0;
};

constexpr int menu_words = 24;
constexpr int menu_item_words = 32;
void decode(ConstWords words, MenuDef& menu);  // all but the items
void encode(const MenuDef& menu, Words words);
void decode(ConstWords words, MenuEntry& item);
void encode(const MenuEntry& item, Words words);

// A menu that does not exist comes back blank.
MenuDef load_menu_def(int id);
void save_menu_def(MenuDef& menu, int id);
MenuDef build_default_menu();

// Keeps the handle and the disabled flag.
void blank_menu_item(MenuEntry& item);
void order_menu_items(MenuEntries& items);

int first_free_menu_item(const MenuDef& menu);

// Answers the slot; a full menu is logged and answers none.
int add_item_to_menu(MenuDef& menu, std::string_view caption, MenuItemType type, int subtype);

// Fields by the numbers that scripts know them by. Other numbers are logged.
int read_menu_int(const MenuDef& menu, int offset);
void write_menu_int(MenuDef& menu, int offset, int value);
int read_menu_item_int(const MenuEntry& item, int offset);
void write_menu_item_int(MenuEntry& item, int offset, int value);

}  // namespace quendral
