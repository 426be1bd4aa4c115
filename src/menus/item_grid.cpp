#include "menus/item_grid.h"

#include "core/input/controls.h"
#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/video/font.h"
#include "core/video/pages.h"
#include "data/records/general.h"

namespace quendral {
namespace {

constexpr int columns = ItemGrid::columns;

int column_of(int cell) {
    return floormod(cell, columns);
}

// Wraps within the row.
int beside(int cell, int step) {
    return cell - column_of(cell) + column_of(cell + step);
}

}  // namespace

bool move_grid_cursor(ItemGrid& grid) {
    bool moved = false;
    const auto move_to = [&](int cell) {
        if (!inrange(cell, grid.first, inventory_slots - 1)) return;
        playgamesound(Gen::CursorSound);
        grid.cursor = cell;
        if (cell < grid.top) grid.top -= columns;
        if (cell > grid.last_shown()) grid.top += columns;
        moved = true;
    };
    if (pressed(Control::Up)) move_to(grid.cursor - columns);
    if (pressed(Control::Down)) move_to(grid.cursor + columns);
    if (pressed(Control::Left)) move_to(beside(grid.cursor, -1));
    if (pressed(Control::Right)) move_to(beside(grid.cursor, 1));
    return moved;
}

void draw_grid_box() {
    centerbox(160, 92, 304, 176, 1, drawpage);
}

void print_grid_cell(const ItemGrid& grid, int cell, std::string_view text) {
    printtext(text, 20 + 96 * column_of(cell), 12 + 8 * ((cell - grid.top) / columns), drawpage);
}

void draw_grid_info(std::string_view text) {
    centercheckeredbox(160, 180, 312, 20, 4, drawpage);
    printcentered(text, 160, 175, uicolors[Ui::Text], drawpage);
}

}  // namespace quendral
