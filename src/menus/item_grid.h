// The inventory as three columns of cells, in which items are used and sold.
#pragma once

#include <string_view>

namespace quendral {

// Cell n is inventory slot n. A row of buttons above the slots has the cells -3..-1.
struct ItemGrid {
    static constexpr int columns = 3;
    static constexpr int cells_shown = 21 * columns;

    int first = 0;
    int cursor = first;
    int top = first;

    int last_shown() const { return top + cells_shown - 1; }
};

// The cell `step` columns on, wrapping within its row.
int cell_beside(int cell, int step, int columns);

// This frame's direction keys, with their sound. Answers whether the cursor moved.
bool move_grid_cursor(ItemGrid& grid);

void draw_grid_box();

// In the current text colours.
void print_grid_cell(const ItemGrid& grid, int cell, std::string_view text);

// The bar under the grid.
void draw_grid_info(std::string_view text);

}  // namespace quendral
