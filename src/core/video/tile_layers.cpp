/*
 * Draws one layer of a tile map at a scroll position and gives access to the bound grids. For a
 * cell of the page, picktile chooses a tile number, animatedtile turns it into a tileset tile, and
 * drawframerows copies that tile's rows out of the strip that maketileframe builds. The bound
 * grids, view, outside tile and animation are shared state, so they must be set before drawing,
 * and the grids must outlive their binding.
 */
#include "core/video/tile_layers.h"

#include "core/util/numbers.h"
#include "core/video/draw.h"

namespace quendral {
namespace {

constexpr int empty_tile = 0;  // on the layers above the first

TileMap no_map;
// Until settilemap runs, an empty grid stands in, so that reads give 0 and writes do nothing.
TileMap* bound_tiles = &no_map;
TileMap* bound_passability = &no_map;
ClipRect map_view;
int outside_tile = 0;
std::array<int, 2> tile_animation{};

bool is_overhead(int x, int y) {
    return (readpasstile(x, y) & pass::overhead) != 0;
}

}  // namespace

int animatedtile(int tile, const std::array<int, 2>& animation) {
    if (tile < tileset_tiles) return larger(tile, none);
    const int pattern = (tile - tileset_tiles) / animated_range_tiles;
    if (pattern >= std::ssize(animation)) return none;
    // For tile 210 the pattern is (210 - 160) / 48 = 1. With animation[1] = 30, this gives 30 +
    // 210 - 48 = 192, and 192 % 160 shows tile 32.
    const int moved = animation[pattern] + tile - pattern * animated_range_tiles;
    return larger(moved % tileset_tiles, none);
}

SpriteFrame maketileframe(int page) {
    SpriteFrame frame{tile_size, tile_size * tileset_tiles};
    for (int tile = 0; tile < tileset_tiles; ++tile) {
        const SpriteFrame one =
            grabframeimage(page, tile % tileset_columns * tile_size,
                           tile / tileset_columns * tile_size, tile_size, tile_size);
        // The frame is one tile wide, so appending whole tiles stacks them: tile n starts at row n
        // * 20, where drawmaptiles looks for it.
        frame.image.insert(frame.image.end(), one.image.begin(), one.image.end());
        frame.mask.insert(frame.mask.end(), one.mask.begin(), one.mask.end());
    }
    return frame;
}

void settilemap(TileMap& tiles, TileMap& passability, int top, int bottom) {
    bound_tiles = &tiles;
    bound_passability = &passability;
    map_view = {.top = top, .bottom = page_height - 1 - bottom};
}

int readmaptile(int x, int y, int layer) {
    return readtilebyte(*bound_tiles, x, y, layer);
}

void writemaptile(int x, int y, int layer, int tile) {
    writetilebyte(*bound_tiles, x, y, layer, tile);
}

int readpasstile(int x, int y) {
    return readtilebyte(*bound_passability, x, y);
}

void writepasstile(int x, int y, int bits) {
    writetilebyte(*bound_passability, x, y, 0, bits);
}

void setoutsidetile(int tile) {
    outside_tile = tile;
}

void settileanim(int first_pattern, int second_pattern) {
    tile_animation = {first_pattern, second_pattern};
}

int picktile(int x, int y, int layer, Overhead mode) {
    const TileMap& map = *bound_tiles;
    if (!map.contains(x, y)) {
        // The outside tile counts as part of the first layer and as not overhead, so it is drawn
        // once, not again for the layers above.
        if (outside_tile != none) return layer == 0 && mode != Overhead::Only ? outside_tile : none;
        // An empty grid contains no position and so gets here; leaving now keeps floormod from a
        // divisor of 0.
        if (map.width <= 0 || map.height <= 0) return none;
        x = floormod(x, map.width);
        y = floormod(y, map.height);
    }
    const int tile = readmaptile(x, y, layer);
    if (layer > 0 && tile == empty_tile) return none;
    if (mode == Overhead::Include) return tile;
    // The overhead bit belongs to the map position, not to a tile, so it moves all layers there
    // from the Skip pass to the Only pass.
    return is_overhead(x, y) == (mode == Overhead::Only) ? tile : none;
}

void drawmaptiles(int scroll_x, int scroll_y, int layer, Overhead mode, const SpriteFrame& frame,
                  int page, bool transparent) {
    selectpage(page);
    setcliprect(map_view);
    int row = floordiv(scroll_y, tile_size);
    // At scroll_y = 45 drawing starts with row 2 at y = -5; at scroll_y = -5, with row -1 at y =
    // -15. Rounding down keeps row and position in step on both sides of 0.
    for (int y = -floormod(scroll_y, tile_size); y < page_height; y += tile_size, ++row) {
        int column = floordiv(scroll_x, tile_size);
        for (int x = -floormod(scroll_x, tile_size); x < page_width; x += tile_size, ++column) {
            const int tile = animatedtile(picktile(column, row, layer, mode), tile_animation);
            if (tile != none) {
                drawframerows(frame, tile * tile_size, tile_size, nullptr, x, y, transparent, page);
            }
        }
    }
    setcliprect();
}

void drawmaplayer(int scroll_x, int scroll_y, int layer, Overhead mode, const LayerTiles& tiles,
                  int page, bool transparent) {
    // This stays set afterwards, so a later drawmaptiles uses it too.
    tile_animation = tiles.animation;
    drawmaptiles(scroll_x, scroll_y, layer, mode, tiles.frame, page, transparent);
}

}  // namespace quendral
