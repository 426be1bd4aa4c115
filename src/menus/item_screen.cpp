// The items screen: rearranging, discarding and using what the party carries.
#include <optional>
#include <utility>

#include <fmt/core.h>

#include "core/input/controls.h"
#include "core/input/keyboard.h"
#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/util/text.h"
#include "core/video/font.h"
#include "data/records/general.h"
#include "data/records/global_strings.h"
#include "data/records/names.h"
#include "data/state/inventory.h"
#include "data/state/party.h"
#include "menus/field_attacks.h"
#include "menus/item_grid.h"
#include "menus/item_sorting.h"
#include "menus/screens.h"
#include "menus/target_box.h"

namespace quendral {
namespace {

// These count up in the order of `buttons`, which is indexed by the cell minus done_button.
constexpr int done_button = -3;
constexpr int sort_button = -2;
constexpr int trash_button = -1;

std::string button_text(const Caption& caption) {
    return padtext(globalstring(caption), " ", 11);
}

// What is set here decides how keys are read: with `aim` they go to the target box, otherwise to
// the grid. `aim` and `picked` are never set together, since choose_slot empties `picked` before
// an item is used.
struct ItemScreen {
    // The cursor and top take their defaults from `first`, so they start on the done button as
    // well.
    ItemGrid grid{.first = done_button};
    InventoryMarks marks = mark_inventory();
    std::optional<int> picked;
    std::optional<FieldAim> aim;  // of the item under the cursor
    std::string info;
    std::optional<int> answer;  // closes the screen: a text box, or 0
    std::array<std::string, ItemGrid::columns> buttons{
        button_text(caption::done), button_text(caption::autosort), button_text(caption::trash)};
};

std::string info_line(const ItemScreen& screen) {
    const int cursor = screen.grid.cursor;
    // A filled slot shows its item's description. Of the buttons, only trash has a text, and only
    // while a filled slot is picked; for an item that must be kept, the offer turns into a
    // refusal.
    if (cursor >= 0 && inventory[cursor].used) {
        return loaditemdata(inventory[cursor].item).description;
    }
    if (cursor != trash_button || !screen.picked || !inventory[*screen.picked].used) return "";
    std::string offer = globalstring(caption::discard) + " " + inventory[*screen.picked].text;
    if (!screen.marks[*screen.picked].kept) return offer;
    return fmt::format("{} {}!", globalstring(caption::cannot), offer);
}

void close(ItemScreen& screen) {
    playgamesound(Gen::CancelSound);
    screen.answer = 0;
}

void discard_picked(ItemScreen& screen) {
    // An item that must be kept stays picked. An empty picked slot passes this test and is put
    // down without a sound.
    if (!screen.picked || screen.marks[*screen.picked].kept) return;
    if (inventory[*screen.picked].used) playgamesound(Gen::AcceptSound);
    inventory[*screen.picked] = {};
    screen.marks[*screen.picked] = {};
    screen.picked.reset();
}

// A lesson is for one living hero, whatever the item's attack may be for.
std::optional<FieldAim> aim_item(const ItemDef& item) {
    // The lesson's aim is taken without an attack, so that the attack has no say in who can be
    // chosen; it is filled in afterwards.
    if (item.teaches < 0) return take_aim(item.field_attack, 0);
    std::optional<FieldAim> aim = take_aim(none, 0);
    if (aim) aim->attack = item.field_attack;
    return aim;
}

void start_using(ItemScreen& screen, int slot) {
    const ItemDef item = loaditemdata(inventory[slot].item);
    // Such an item only opens the target box here, and is used up later by use_item. If no aim can
    // be taken, the grid keeps the keys.
    if (item.teaches >= 0 || item.field_attack >= 0) {
        screen.aim = aim_item(item);
        playgamesound(screen.aim ? Gen::AcceptSound : Gen::CancelSound);
        return;
    }
    // `item` is a copy, so its text box can still be read when this empties the slot.
    if (item.consumption == Consumption::UsedUp) takefromslot(slot);
    screen.answer = item.text_box;
    playgamesound(Gen::AcceptSound);
}

void choose_slot(ItemScreen& screen, int slot) {
    // Whatever follows, nothing stays picked unless it is set again below. Choosing slot 4 and
    // then 9 swaps the two; choosing 4 twice uses the item in 4, or just puts it down if it is not
    // usable.
    const std::optional<int> picked = std::exchange(screen.picked, std::nullopt);
    if (picked == slot) {
        if (screen.marks[slot].usable) start_using(screen, slot);
        return;
    }
    if (picked) {
        swap_inventory_slots(screen.marks, slot, *picked);
    } else {
        screen.picked = slot;
    }
    playgamesound(Gen::AcceptSound);
}

void choose_cell(ItemScreen& screen) {
    switch (screen.grid.cursor) {
        case done_button: close(screen); break;
        case sort_button:
            playgamesound(sort_inventory(screen.marks) ? Gen::AcceptSound : Gen::CancelSound);
            break;
        case trash_button: discard_picked(screen); break;
        default: choose_slot(screen, screen.grid.cursor);
    }
}

void handle_grid_keys(ItemScreen& screen) {
    if (pressed(Control::Cancel)) {
        // With something picked, Cancel only puts it down; closing the screen takes another press.
        if (!screen.picked) screen.answer = 0;
        screen.picked.reset();
        playgamesound(Gen::CancelSound);
    }
    // If Cancel has just closed the screen, a Use in the same frame is ignored.
    if (pressed(Control::Use) && !screen.answer) choose_cell(screen);
    if (screen.answer) return;
    // Once a target is being chosen the cursor must stay put, because the aiming code finds the
    // item through it.
    const bool moved = !screen.aim && move_grid_cursor(screen.grid);
    if (moved || pressed(Control::Use) || pressed(Control::Cancel)) screen.info = info_line(screen);
}

void announce(std::string_view message) {
    // Drawn straight onto the visible page, since the screen's own loop stands still until a key
    // comes. A message wider than the page gets a box of page width and starts at x 0.
    centerbox(160, 100, smaller(textwidth(message) + 16, page_width), 24, 1, viewpage);
    printoutlined(message, larger(centertext(message, 160), 0), 95, uicolors[Ui::Text], viewpage);
    presentpage(viewpage);
    getkey();
}

bool teach(int slot, int attack) {
    const bool learned = trylearn(slot, attack, none);
    playgamesound(learned ? Gen::LearnedSound : Gen::NotLearnedSound);
    if (learned) {
        announce(fmt::format("{} {} {}", heroname[slot], globalstring(caption::learned),
                             attackname(attack)));
    }
    return learned;
}

// Answers whether that took the last piece in the slot.
bool use_item(int slot, FieldAim& aim) {
    // An item may both teach and apply an attack, and each is tried whether or not the other
    // works. The last `&&` takes a piece only if at least one of them succeeded, so a failed use
    // costs nothing.
    const ItemDef item = loaditemdata(inventory[slot].item);
    const bool learned = item.teaches >= 0 && teach(aim.target, item.teaches);
    const bool applied =
        item.field_attack >= 0 && outside_battle_cure(item.field_attack, aim.target, none, aim.all);
    return item.consumption == Consumption::UsedUp && (learned || applied) && takefromslot(slot);
}

void stop_aiming(ItemScreen& screen) {
    // This ends the life of the FieldAim that handle_aim_keys holds by reference, so its `aim`
    // must not be touched after this call.
    screen.aim.reset();
    screen.info = info_line(screen);
}

void handle_aim_keys(ItemScreen& screen, FieldAim& aim) {
    const int slot = screen.grid.cursor;
    if (pressed(Control::Cancel)) {
        playgamesound(Gen::CancelSound);
        stop_aiming(screen);
        return;
    }
    screen.info = inventory[slot].text;
    move_aim(aim);
    if (toggle_aim(aim)) playgamesound(Gen::CursorSound);
    // While pieces remain, or when the use had no effect, aiming goes on, so that Use can be
    // pressed again for the same or another hero.
    if (pressed(Control::Use) && use_item(slot, aim)) {
        screen.marks[slot] = {};
        stop_aiming(screen);
    }
}

// Answers whether the screen stays open.
bool handle_keys(ItemScreen& screen) {
    if (screen.aim) {
        handle_aim_keys(screen, *screen.aim);
    } else {
        handle_grid_keys(screen);
    }
    return !screen.answer;
}

void set_cell_colors(const ItemScreen& screen, int cell, bool blink) {
    // Buttons have negative cells and no marks, so they must not index the array; they are
    // coloured as usable.
    const ItemMarks marks = cell < 0 ? ItemMarks{.usable = true} : screen.marks[cell];
    const bool at_cursor = cell == screen.grid.cursor;
    // An empty `picked` equals no cell, so this needs no separate test.
    if (cell == screen.picked) {
        settextcolors(rowcolor(at_cursor, blink), blinkcolor(Ui::Highlight, blink));
    } else if (at_cursor) {
        const Ui color = marks.usable ? Ui::Text : Ui::MenuText;
        settextcolors(uicolors[marks.kept ? Ui::Gold : color], uicolors[Ui::HighlightBlink]);
    } else {
        const Ui color = marks.usable ? Ui::MenuText : Ui::Disabled;
        settextcolors(uicolors[marks.kept ? Ui::SelectedDisabled : color], 0);
    }
}

void draw(const ItemScreen& screen, const ScreenFrame& frame) {
    const ItemGrid& grid = screen.grid;
    draw_grid_box();
    for (int cell = grid.top; cell <= grid.last_shown(); ++cell) {
        set_cell_colors(screen, cell, frame.blink());
        print_grid_cell(grid, cell,
                        cell < 0 ? screen.buttons[cell - done_button] : inventory[cell].text);
    }
    draw_grid_info(screen.info);
    if (screen.aim) draw_target_box(*screen.aim, 160, frame);
}

}  // namespace

int item_screen() {
    ScreenFrame frame;
    ItemScreen screen;
    enter_screen();
    run_screen(
        frame, [&] { return handle_keys(screen); }, [&] { draw(screen, frame); });
    clear_use_and_cancel();
    // handle_keys asks to close only once `answer` holds a value.
    return *screen.answer;
}

}  // namespace quendral
