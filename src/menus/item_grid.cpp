/*
 * Moves a cursor over the inventory cells, scrolls by whole rows to follow it, and draws the
 * grid's parts on drawpage. Moving changes `cursor` and `top` in the caller's ItemGrid, and
 * printing places each cell relative to that `top`.
 */
#include "menus/item_grid.h"

#include "core/input/controls.h"
#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/util/numbers.h"
#include "core/video/font.h"
#include "core/video/pages.h"
#include "data/records/general.h"
#include "data/state/inventory.h"

namespace quendral {

int cell_beside(int cell, int step, int columns) {
    // Start of the row plus the wrapped column: in three columns, a step of 1 from cell 5 gives 5
    // - 2 + 0 = 3. floormod makes this work for negative cells too, so -1 goes to -3.
    return cell - floormod(cell, columns) + floormod(cell + step, columns);
}

bool move_grid_cursor(ItemGrid& grid) {
    constexpr int columns = ItemGrid::columns;
    bool moved = false;
    const auto move_to = [&](int cell) {
        if (!inrange(cell, grid.first, inventory_slots - 1)) return;
        playgamesound(Gen::CursorSound);
        grid.cursor = cell;
        // One row is enough, since a single move never goes further than that. It also keeps `top`
        // at the start of a row.
        if (cell < grid.top) grid.top -= columns;
        if (cell > grid.last_shown()) grid.top += columns;
        moved = true;
    };
    if (pressed(Control::Up)) move_to(grid.cursor - columns);
    if (pressed(Control::Down)) move_to(grid.cursor + columns);
    if (pressed(Control::Left)) move_to(cell_beside(grid.cursor, -1, columns));
    if (pressed(Control::Right)) move_to(cell_beside(grid.cursor, 1, columns));
    return moved;
}

void draw_grid_box() {
    centerbox(160, 92, 304, 176, 1, drawpage);
}

void print_grid_cell(const ItemGrid& grid, int cell, std::string_view text) {
    const int place = cell - grid.top;
    printtext(text, 20 + 96 * (place % ItemGrid::columns), 12 + 8 * (place / ItemGrid::columns),
              drawpage);
}

void draw_grid_info(std::string_view text) {
    centercheckeredbox(160, 180, 312, 20, 4, drawpage);
    printcentered(text, 160, 175, uicolors[Ui::Text], drawpage);
}

}  // namespace quendral
