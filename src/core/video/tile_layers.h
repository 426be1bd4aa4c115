// Drawing the layers of a tile map.
#pragma once

#include <array>

#include "core/video/pages.h"
#include "core/video/sprite_frame.h"
#include "core/video/tile_map.h"

namespace quendral {

// Tile numbers from `tileset_tiles` up are animated: two ranges, one for each animation pattern.
constexpr int tileset_tiles = 160;
constexpr int animated_range_tiles = 48;
constexpr int tileset_columns = page_width / tile_size;  // as a tileset is stored, on a page

// A tileset as it looks this tick.
struct LayerTiles {
    const SpriteFrame& frame;
    std::array<int, 2> animation{};  // per pattern: its start tile plus its current offset
};

enum class Overhead { Include, Skip, Only };

// The tileset tile that a tile number shows now; `none` when there is no such tile.
int animatedtile(int tile, const std::array<int, 2>& animation);

// The 160 tiles of a page, one under another in a frame one tile wide.
SpriteFrame maketileframe(int page);

// Binds the grids that the functions below work on. They are not copied.
void settilemap(TileMap& tiles, TileMap& passability, int top = 0, int bottom = 0);

int readmaptile(int x, int y, int layer);
void writemaptile(int x, int y, int layer, int tile);
int readpasstile(int x, int y);
void writepasstile(int x, int y, int bits);

// The tile drawn beyond the map's edges; `none` makes the map wrap instead.
void setoutsidetile(int tile);

// The tile number to draw at any position, on the map or off it, or `none`.
int picktile(int x, int y, int layer, Overhead mode);

// Map pixel (scroll_x, scroll_y) lands on the page's corner; the view's margins only clip.
void drawmaplayer(int scroll_x, int scroll_y, int layer, Overhead mode, const LayerTiles& tiles,
                  int page, bool transparent);

// The same in two steps.
void settileanim(int first_pattern, int second_pattern);
void drawmaptiles(int scroll_x, int scroll_y, int layer, Overhead mode, const SpriteFrame& frame,
                  int page, bool transparent);

}  // namespace quendral
