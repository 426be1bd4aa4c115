// Commands on the open menus and their items, which scripts know by handles.
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "core/util/log.h"
#include "data/state/script_memory.h"
#include "menus/menu_drawing.h"
#include "menus/menu_stack.h"
#include "script/commands/checks.h"
#include "script/commands/themes.h"
#include "script/errors.h"

namespace quendral {
namespace {

// The stack slot of a menu; none after a line in the log.
int checked_menu(int handle, std::string_view command) {
    // Handles stay with a menu while its slot can change as others close or move. The slot found
    // here therefore holds only until the stack next changes.
    const int slot = menu_slot_by_handle(handle);
    return check_menu_handle(slot, command) ? slot : none;
}

// Gives the item's menu slot together with its place in that menu, or nothing if either is
// invalid. Callers must test the result before using it.
std::optional<MenuItemPlace> checked_item(int handle, std::string_view command) {
    const MenuItemPlace place = locate_menu_item(handle);
    if (!check_menu_item_handle(place.menu, place.item, command)) return std::nullopt;
    return place;
}

bool check_menu_id(int id, std::string_view command) {
    return checkrange(id, 0, last_record(Gen::LastMenu), command, "menu ID");
}

// Slots outside the stack give 0, the answer scripts get for no menu. Callers may therefore pass a
// slot that is one step past either end.
int handle_in_slot(int slot) {
    return inrange(slot, 0, menutop()) ? menustack[slot].handle : 0;
}

// Does no checking, so the place must come from checked_item or from an item just added. The
// reference points into the live menu and must not be kept across changes to the stack or the item
// list.
MenuEntry& item_at(MenuItemPlace place) {
    return menustack[place.menu].items[place.item];
}

void lay_out_again(int slot) {
    // Only leaves a mark for later. The states are indexed by the same slots as the menus
    // themselves.
    menustate[slot].needs_reset = true;
}

// Only a runaway script gets this far, and it would go on until memory ran out.
bool check_room_for_menu() {
    constexpr int most_menus = 1000;
    // With 999 menus open one more is allowed; with 1000 the scripts are stopped.
    if (std::ssize(menustack) < most_menus) return true;
    abort_scripts("too many menus are open");
    return false;
}

int open_menu(int id, bool allow_duplicate) {
    // The id is tested first, so a bad id never stops the scripts, even when the stack is full.
    if (!check_menu_id(id, "open menu") || !check_room_for_menu()) return 0;
    return push_menu(id, allow_duplicate);
}

int create_menu() {
    if (!check_room_for_menu()) return 0;
    // Pushing none instead of an id gives a menu that belongs to no menu record.
    const int handle = push_menu(none);
    // Relies on push_menu having put the new menu at the end of the stack.
    menustack.back().flags.set(MenuFlag::AllowGameplay);
    return handle;
}

void close_menu(int menu) {
    const int slot = checked_menu(menu, "close menu");
    if (slot != none) remove_menu(slot);
}

void bring_menu_forward_cmd(int menu) {
    const int slot = checked_menu(menu, "bring menu forward");
    // The engine's function takes a stack slot, whereas the command takes a handle; the ending in
    // the command's name keeps the two apart.
    if (slot != none) bring_menu_forward(slot);
}

// A bad handle leaves a line in the log, but having no neighbour does not. Below the bottom menu
// and above the top one the answer is simply 0.
int neighbour_menu(int menu, int step, std::string_view command) {
    const int slot = checked_menu(menu, command);
    return slot != none ? handle_in_slot(slot + step) : 0;
}

int get_menu_id(int menu) {
    const int slot = checked_menu(menu, "get menu ID");
    return slot != none ? menustack[slot].id : 0;
}

int find_menu_id(int id) {
    // Goes from the id to a slot and from there to a handle, since a handle is what the other
    // commands accept. A valid id that is not open gives 0.
    return check_menu_id(id, "find menu ID") ? handle_in_slot(menu_slot_by_id(id)) : 0;
}

int read_menu_int_cmd(int menu, int offset) {
    const int slot = checked_menu(menu, "read menu int");
    return slot != none ? read_menu_int(menustack[slot], offset) : 0;
}

void write_menu_int_cmd(int menu, int offset, int value) {
    const int slot = checked_menu(menu, "write menu int");
    if (slot == none) return;
    MenuDef& written = menustack[slot];
    // The offset may name any field, so the style is compared before and after the write instead
    // of working out which field was meant. The check then runs just when the style really
    // changed.
    const int old_style = written.box_style;
    write_menu_int(written, offset, value);
    if (written.box_style != old_style) check_box_style(written, "write menu int");
}

int add_menu_item(int menu) {
    const int slot = checked_menu(menu, "add menu item");
    if (slot == none) return 0;
    // The item starts as a caption with empty text, for the script to fill in through the other
    // commands.
    const int item = add_item_to_menu(menustack[slot], "", MenuItemType::Caption, 0);
    if (item == none) {
        logdebug("add menu item: failed. menu {} is full", slot);
        return 0;
    }
    lay_out_again(slot);
    // The item gets its handle only now, once it has its place in the menu. A full menu has
    // already answered 0, so no handle is made for it.
    return new_item_handle(item_at({slot, item}));
}

void delete_menu_item(int item) {
    const auto place = checked_item(item, "delete menu item");
    if (!place) return;
    blank_menu_item(item_at(*place));
    // Reordering may move other items into the freed place, so the place must not be used to reach
    // an item after this. Handles that scripts hold are looked up afresh by the next command.
    order_menu_items(menustack[place->menu].items);
    lay_out_again(place->menu);
}

void get_menu_item_caption(int item, int string) {
    constexpr std::string_view command = "get menu item caption";
    const auto place = checked_item(item, command);
    if (!place || !check_string_id(string, command)) return;
    // This is the text that item_caption_text makes of the item, which can differ from the raw
    // caption that set_menu_item_caption writes.
    std::string caption = item_caption_text(item_at(*place), menustack[place->menu]);
    // If the text is too long, the script's string keeps its old contents. The length must be read
    // before the move empties the caption.
    if (check_string_length(caption.size())) strslot[string].text = std::move(caption);
}

// Counts the raw captions in every open menu, not just the one being changed.
std::size_t length_of_all_captions() {
    std::size_t length = 0;
    for (const MenuDef& menu : menustack) {
        for (const MenuEntry& item : menu.items) length += item.caption.size();
    }
    return length;
}

// The captions together count as one string, so that copies of a long one cannot fill the memory.
void set_menu_item_caption(int item, int string) {
    constexpr std::string_view command = "set menu item caption";
    const auto place = checked_item(item, command);
    if (!place || !check_string_id(string, command)) return;
    std::string& caption = item_at(*place).caption;
    const std::string& text = strslot[string].text;
    // The old caption is taken out of the total before the new text goes in: 1000 in all, with 100
    // replaced by 300, is checked as 1200. The subtraction cannot drop below zero, because the old
    // caption is part of the sum.
    if (check_string_length(length_of_all_captions() - caption.size() + text.size())) {
        caption = text;
    }
}

int read_menu_item_int_cmd(int item, int offset) {
    const auto place = checked_item(item, "read menu item int");
    return place ? read_menu_item_int(item_at(*place), offset) : 0;
}

void write_menu_item_int_cmd(int item, int offset, int value) {
    const auto place = checked_item(item, "write menu item int");
    if (place) write_menu_item_int(item_at(*place), offset, value);
}

int menu_item_by_slot(int menu, int item_slot, bool visible_only) {
    const int slot = checked_menu(menu, "menu item by slot");
    return slot != none ? item_handle_at(slot, item_slot, visible_only) : 0;
}

int previous_menu_item(int item, bool visible_only) {
    const auto place = checked_item(item, "previous menu item");
    // For the first item this asks for slot -1, and next_menu_item can ask for one past the last.
    // item_handle_at has to accept both.
    return place ? item_handle_at(place->menu, place->item - 1, visible_only) : 0;
}

int next_menu_item(int item, bool visible_only) {
    const auto place = checked_item(item, "next menu item");
    return place ? item_handle_at(place->menu, place->item + 1, visible_only) : 0;
}

int selected_menu_item(int menu) {
    const int slot = checked_menu(menu, "selected menu item");
    return slot != none ? item_handle_at(slot, menustate[slot].cursor, true) : 0;
}

void select_menu_item(int item) {
    const auto place = checked_item(item, "select menu item");
    if (!place) return;
    // Moves the cursor within the item's own menu and does not bring that menu forward.
    menustate[place->menu].cursor = place->item;
    lay_out_again(place->menu);
}

int parent_menu(int item) {
    const auto place = checked_item(item, "parent menu");
    return place ? handle_in_slot(place->menu) : 0;
}

// Slots count from 0, so 0 is the answer for the first item as well as for a bad handle.
int menu_item_slot(int item) {
    const auto place = checked_item(item, "menu item slot");
    return place ? place->item : 0;
}

void swap_menu_items(int item_a, int item_b) {
    constexpr std::string_view command = "swap menu items";
    // Both handles are resolved before anything moves, so one bad handle leaves both menus
    // unchanged. The first failure ends the command, and the second handle is then not looked at.
    const auto a = checked_item(item_a, command);
    if (!a) return;
    const auto b = checked_item(item_b, command);
    if (!b) return;
    std::swap(item_at(*a), item_at(*b));
    // The items may be in different menus, so both are marked. If they share a menu, marking it
    // twice changes nothing.
    lay_out_again(a->menu);
    lay_out_again(b->menu);
}

int find_menu_item_caption(int menu, int string, bool visible_only, int after_item) {
    constexpr std::string_view command = "find menu item caption";
    const int slot = checked_menu(menu, command);
    if (slot == none) return 0;
    // An after_item of 0 searches from the start. Otherwise the search begins just behind that
    // item, so passing the last match back in finds the next one: a match in slot 2 continues at
    // slot 3.
    const int first = after_item == 0 ? 0 : item_slot_by_handle(after_item, slot) + 1;
    // The starting slot must hold an item itself, so continuing after the menu's last item gives
    // 0.
    if (!check_menu_item_handle(slot, first, command) || !check_string_id(string, command)) {
        return 0;
    }
    const int found = item_slot_by_caption(slot, strslot[string].text, first, visible_only);
    return item_handle_at(slot, found, visible_only);
}

// Keep this list and the switch below in step: an id listed without a case does nothing and
// answers 0.
constexpr std::array menu_ids{
    Command::MainMenu,         Command::OpenMenu,           Command::CreateMenu,
    Command::CloseMenu,        Command::BringMenuForward,   Command::TopMenu,
    Command::BottomMenu,       Command::PreviousMenu,       Command::NextMenu,
    Command::GetMenuId,        Command::FindMenuId,         Command::MenuIsOpen,
    Command::ReadMenuInt,      Command::WriteMenuInt,       Command::AddMenuItem,
    Command::DeleteMenuItem,   Command::GetMenuItemCaption, Command::SetMenuItemCaption,
    Command::ReadMenuItemInt,  Command::WriteMenuItemInt,   Command::MenuItemBySlot,
    Command::PreviousMenuItem, Command::NextMenuItem,       Command::SelectedMenuItem,
    Command::SelectMenuItem,   Command::ParentMenu,         Command::MenuItemSlot,
    Command::SwapMenuItems,    Command::FindMenuItemCaption};

void run_menu_command(PlayState&, Command id, Arguments args) {
    using enum Command;
    switch (id) {
        // Stores no result, so a script that asks for one reads the 0 set before the handler ran.
        case MainMenu: push_menu(main_menu_id); break;
        case OpenMenu: cmdresult = open_menu(args[0], args[1] != 0); break;
        case CreateMenu: cmdresult = create_menu(); break;
        case CloseMenu: close_menu(args[0]); break;
        case BringMenuForward: bring_menu_forward_cmd(args[0]); break;
        case TopMenu: cmdresult = handle_in_slot(menutop()); break;
        case BottomMenu: cmdresult = handle_in_slot(0); break;
        case PreviousMenu: cmdresult = neighbour_menu(args[0], -1, "previous menu"); break;
        case NextMenu: cmdresult = neighbour_menu(args[0], 1, "next menu"); break;
        case GetMenuId: cmdresult = get_menu_id(args[0]); break;
        case FindMenuId: cmdresult = find_menu_id(args[0]); break;
        // Looks the handle up without checked_menu, because a closed menu is an ordinary answer
        // here and should not fill the log.
        case MenuIsOpen: cmdresult = menu_slot_by_handle(args[0]) != none; break;
        case ReadMenuInt: cmdresult = read_menu_int_cmd(args[0], args[1]); break;
        case WriteMenuInt: write_menu_int_cmd(args[0], args[1], args[2]); break;
        case AddMenuItem: cmdresult = add_menu_item(args[0]); break;
        case DeleteMenuItem: delete_menu_item(args[0]); break;
        case GetMenuItemCaption: get_menu_item_caption(args[0], args[1]); break;
        case SetMenuItemCaption: set_menu_item_caption(args[0], args[1]); break;
        case ReadMenuItemInt: cmdresult = read_menu_item_int_cmd(args[0], args[1]); break;
        case WriteMenuItemInt: write_menu_item_int_cmd(args[0], args[1], args[2]); break;
        case MenuItemBySlot: cmdresult = menu_item_by_slot(args[0], args[1], args[2] != 0); break;
        case PreviousMenuItem: cmdresult = previous_menu_item(args[0], args[1] != 0); break;
        case NextMenuItem: cmdresult = next_menu_item(args[0], args[1] != 0); break;
        case SelectedMenuItem: cmdresult = selected_menu_item(args[0]); break;
        case SelectMenuItem: select_menu_item(args[0]); break;
        case ParentMenu: cmdresult = parent_menu(args[0]); break;
        case MenuItemSlot: cmdresult = menu_item_slot(args[0]); break;
        case SwapMenuItems: swap_menu_items(args[0], args[1]); break;
        case FindMenuItemCaption:
            cmdresult = find_menu_item_caption(args[0], args[1], args[2] != 0, args[3]);
            break;
        default: break;
    }
}

}  // namespace

const Theme menu_commands{run_menu_command, menu_ids};

}  // namespace quendral
