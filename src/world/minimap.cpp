#include "world/minimap.h"

#include <cstddef>
#include <cstdint>

#include "core/input/controls.h"
#include "core/input/keyboard.h"
#include "core/input/timing.h"
#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/util/log.h"
#include "core/util/random.h"
#include "core/video/draw.h"
#include "core/video/pages.h"
#include "data/records/general.h"
#include "data/state/current_map.h"
#include "data/state/trail.h"
#include "menus/screen_frame.h"

namespace quendral {
namespace {

constexpr auto last_closing_key = static_cast<Key>(99);

// A byte a pixel. A map file may declare far more tiles than it holds, and its picture would then
// take a minute to build and half a gigabyte. This is 4,096 x 4,096 tiles at the minimap's least
// zoom and 819 x 819 at the teleport tool's, maps that take the party minutes to cross.
constexpr std::int64_t largest_picture = std::int64_t{16} << 20;  // pixels

// The colour at one spot of a tile, looking down through the layers.
int color_at(const TileMap& tiles, const Tilesets& tilesets, Point tile, Point spot) {
    for (int layer = map_layers - 1; layer >= 0; --layer) {
        const int stored = readtilebyte(tiles, tile.x, tile.y, layer);
        if (layer > 0 && stored == 0) continue;
        const LayerTiles tileset = tilesets[layer]->tiles();
        const int shown = animatedtile(stored, tileset.animation);
        if (shown == none) continue;
        const int color = tileset.frame.image[(shown * tile_size + spot.y) * tile_size + spot.x];
        if (color != 0) return color;
    }
    return 0;
}

// Each pixel stands for a stretch of its tile. A random spot of it keeps some of the texture.
int random_spot(int pixel, int zoom) {
    return floorint((rnd() + pixel % zoom) * tile_size / zoom);
}

int marker_position(int corner, int map_position, int zoom) {
    return roundint(corner + static_cast<long double>(map_position) * zoom / tile_size);
}

}  // namespace

Point Minimap::centered() const {
    return {roundint((page_width - image.width) / 2.0L),
            roundint((page_height - image.height) / 2.0L)};
}

void Minimap::draw_marker(Point at, bool blink) const {
    fillrect(at.x, at.y, zoom, zoom, blink ? uicolors[Ui::Selected] : 0, drawpage);
}

int minimap_zoom(const TileMap& tiles, int least_zoom) {
    const int fitting = smaller(page_width / tiles.width, page_height / tiles.height);
    return clampint(fitting, least_zoom, tile_size);
}

std::optional<Minimap> makeminimap(const TileMap& tiles, const Tilesets& tilesets, int least_zoom) {
    const int zoom = minimap_zoom(tiles, least_zoom);
    if (std::int64_t{tiles.width} * tiles.height * zoom * zoom > largest_picture) {
        logdebug("makeminimap: {}x{} tiles are too many to picture at zoom {}", tiles.width,
                 tiles.height, zoom);
        return std::nullopt;
    }
    Minimap minimap{zoom, {tiles.width * zoom, tiles.height * zoom}};
    SpriteFrame& picture = minimap.image;
    picture.image.reserve(static_cast<std::size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const int column = random_spot(x, zoom);
            const int row = random_spot(y, zoom);
            picture.image.push_back(color_at(tiles, tilesets, {x / zoom, y / zoom}, {column, row}));
        }
    }
    return minimap;
}

void close_minimap() {
    setkeys();
    clearcontrols();
    playgamesound(Gen::CancelSound);
}

void show_minimap() {
    const std::optional<Minimap> made = makeminimap(maptiles, layertileset, 1);
    if (!made) return;
    const Minimap& minimap = *made;
    const Point corner = minimap.centered();
    const Point leader{marker_position(corner.x, trailx[0], minimap.zoom),
                       marker_position(corner.y, traily[0], minimap.zoom)};
    drawstylebox(corner.x - 2, corner.y - 2, minimap.image.width + 4, minimap.image.height + 4, 0,
                 viewpage);
    drawframe(minimap.image, nullptr, corner.x, corner.y, 1, false, viewpage);
    copypage(viewpage, drawpage);
    enter_screen();

    for (bool blink = true;; blink = !blink) {
        begin_frame();
        if (pressed(Control::Use) || pressed(Control::Cancel) ||
            anykeypressed(Key::Esc, last_closing_key)) {
            return close_minimap();
        }
        minimap.draw_marker(leader, blink);
        copypage(drawpage, viewpage);
        presentpage(viewpage);
        dowait();
    }
}

}  // namespace quendral
