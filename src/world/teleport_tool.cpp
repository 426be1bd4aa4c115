#include "world/teleport_tool.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "core/input/controls.h"
#include "core/input/keyboard.h"
#include "core/input/timing.h"
#include "core/ui/boxes.h"
#include "core/ui/entry.h"
#include "core/video/draw.h"
#include "core/video/pages.h"
#include "data/records/game_file.h"
#include "data/records/general.h"
#include "data/records/names.h"
#include "data/records/tile_file.h"
#include "data/state/current_map.h"
#include "data/state/trail.h"
#include "menus/menu_drawing.h"
#include "menus/screen_frame.h"
#include "world/minimap.h"
#include "world/movement.h"

namespace quendral {
namespace {

constexpr int least_zoom = 5;
constexpr int map_row = 0;
constexpr int position_row = 1;
constexpr int rebuild_delay = 12;  // frames, so that running through the maps stays quick

// The view and the target along one axis. All but the tiles are in pixels.
struct Axis {
    int screen_length = 0;
    int margin = 0;  // kept between the target and the view's edges
    int stride = 0;  // tiles to a move with Shift
    int target = 0;  // a tile
    int tiles = 0;
    int zoom = 0;
    int offset = 0;  // of the view on the screen
    int scroll = 0;

    int view_length() const { return screen_length - 2 * offset; }
    int image_start() const { return offset - scroll; }
    int target_on_screen() const { return image_start() + target * zoom; }

    int image_length() const { return tiles * zoom; }
    int last_scroll() const { return image_length() - view_length(); }

    // An image a pixel narrower than its view has a last scroll of -1, which has the last word:
    // such an image always sits a pixel right of the view's left edge, wherever the target is.
    int over_image(int wanted) const { return clampint(wanted, 0, last_scroll()); }

    // Centred on the page, and the view centred on the target.
    void fit(int map_tiles, int new_zoom) {
        tiles = map_tiles;
        zoom = new_zoom;
        offset = larger(roundint((screen_length - image_length()) / 2.0L), 0);
        target = clampint(target, 0, tiles - 1);
        scroll = over_image(target * zoom - view_length() / 2);
    }
    // The view moves only when the target comes near an edge, and then stays over the image.
    void move(Key less, Key more) {
        const int way = (keydown(more) ? 1 : 0) - (keydown(less) ? 1 : 0);
        target = clampint(target + way * (shiftdown() ? stride : 1), 0, tiles - 1);
        scroll = over_image(
            clampint(scroll, (target + 1) * zoom + margin - view_length(), target * zoom - margin));
    }
};

struct TeleportTool {
    int map = 0;
    Minimap minimap;
    Axis x{.screen_length = page_width, .margin = 40, .stride = 8};
    Axis y{.screen_length = page_height, .margin = 30, .stride = 5};
    std::array<std::string, 2> rows;
    MenuView menu{.cursor = position_row, .last = position_row, .page_size = 1};
    bool positioning = false;
    int frames_to_rebuild = 0;
    bool blink = false;
};

enum class Outcome { Open, Cancelled, Teleport };

void show(TeleportTool& tool, Minimap minimap, const TileMap& tiles) {
    tool.minimap = std::move(minimap);
    tool.x.fit(tiles.width, tool.minimap.zoom);
    tool.y.fit(tiles.height, tool.minimap.zoom);
}

// With tilesets of its own, so that the current map's stay as they are. A map too large to
// picture gets an empty view, in which a tile can still be picked.
void show_chosen_map(TeleportTool& tool) {
    MapDef def;
    LoadMapDef(def, tool.map);
    Tilesets tilesets = layertileset;
    loadmaptilesets(tilesets, def, false);
    const TileMap tiles = LoadTileMap(mapfilename(tool.map, MapLump::Tiles), map_layers);
    std::optional<Minimap> minimap = makeminimap(tiles, tilesets, least_zoom);
    show(tool, minimap ? std::move(*minimap) : Minimap{.zoom = minimap_zoom(tiles, least_zoom)},
         tiles);
}

Outcome handle_menu_mode(TeleportTool& tool) {
    if (pressed(Control::Cancel)) return Outcome::Cancelled;
    movemenuview(tool.menu);
    if (tool.menu.cursor == map_row &&
        editnumber(tool.map, 0, gen[Gen::LastMap], Key::Left, Key::Right)) {
        tool.rows[map_row] = fmt::format("Map {} {}", tool.map, mapname(tool.map));
        tool.frames_to_rebuild = rebuild_delay;
    }
    tool.positioning = checkconfirm();
    return Outcome::Open;
}

Outcome handle_position_mode(TeleportTool& tool) {
    if (pressed(Control::Use)) return Outcome::Teleport;
    tool.positioning = !pressed(Control::Cancel);
    tool.x.move(Key::Left, Key::Right);
    tool.y.move(Key::Up, Key::Down);
    tool.rows[position_row] = fmt::format("Position X = {} Y = {}", tool.x.target, tool.y.target);
    return Outcome::Open;
}

void draw(const TeleportTool& tool) {
    const Axis& x = tool.x;
    const Axis& y = tool.y;
    drawstylebox(x.offset - 2, y.offset - 2, x.view_length() + 4, y.view_length() + 4, 0, drawpage);
    setcliprect({x.offset, y.offset, page_width - 1 - x.offset, page_height - 1 - y.offset});
    drawframe(tool.minimap.image, nullptr, x.image_start(), y.image_start(), 1, false, drawpage);
    setcliprect();
    tool.minimap.draw_marker({x.target_on_screen(), y.target_on_screen()}, tool.blink);
    draw_string_menu(tool.rows, tool.menu, 0, 182, drawpage, true, false);
}

// The pages are not swapped, so `viewpage` keeps the picture that the tool opened over.
Outcome run(TeleportTool& tool) {
    while (true) {
        begin_frame(PlayTime::Stands);
        tool.blink = !tool.blink;
        if (tool.frames_to_rebuild > 0 && --tool.frames_to_rebuild == 0) show_chosen_map(tool);
        const Outcome outcome =
            tool.positioning ? handle_position_mode(tool) : handle_menu_mode(tool);
        if (outcome != Outcome::Open) return outcome;
        copypage(viewpage, drawpage);
        draw(tool);
        presentpage(drawpage);
        dowait();
    }
}

}  // namespace

bool debug_teleport(int& map) {
    std::optional<Minimap> minimap = makeminimap(maptiles, layertileset, least_zoom);
    if (!minimap) return false;
    TeleportTool tool{.map = map};
    const Point start = tile_of(leader_position());
    tool.x.target = start.x;
    tool.y.target = start.y;
    tool.rows = {fmt::format("Teleport to map... {} {}", map, mapname(map)),
                 fmt::format("Teleport to position... X = {} Y = {}", start.x, start.y)};
    show(tool, std::move(*minimap), maptiles);
    playgamesound(Gen::AcceptSound);

    const Outcome outcome = run(tool);
    close_minimap();
    if (outcome == Outcome::Cancelled) return false;
    trailx.fill(tool.x.target * tile_size);
    traily.fill(tool.y.target * tile_size);
    hero_mover(0).stop();  // the rest of a step would end off the grid
    return std::exchange(map, tool.map) != tool.map;
}

}  // namespace quendral
