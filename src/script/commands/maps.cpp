// Commands on the current map's tiles, tilesets and kept states.
#include <array>
#include <cstdint>

#include "core/video/tile_layers.h"
#include "data/saves/map_state.h"
#include "data/state/current_map.h"
#include "data/state/tilesets.h"
#include "script/commands/checks.h"
#include "script/commands/themes.h"
#include "world/map_lumps.h"

namespace quendral {
namespace {

// Reads and edits the loaded map's tiles and passability, switches tilesets, and saves or restores
// map states. Block commands clamp a wrong position or layer to the nearest valid one, while
// tileset and animation commands test the layer with this function and ignore bad ones. Tileset
// changes come in two kinds: one touches just the loaded tilesets, the other edits the map's
// record in gmap and reloads from it. The handler at the end fills in layers that a script left
// out.
bool is_layer(int layer) {
    return inrange(layer, 0, map_layers - 1);
}

int clamp_layer(int layer) {
    return clampint(layer, 0, map_layers - 1);
}

// The bounds come from maptiles but also serve mappass, so the two grids must have the same size.
Point nearest_tile(Point tile) {
    return {clampint(tile.x, 0, maptiles.width - 1), clampint(tile.y, 0, maptiles.height - 1)};
}

int read_block(const TileMap& grid, Point tile, int layer = 0) {
    const auto [x, y] = nearest_tile(tile);
    return readtilebyte(grid, x, y, clamp_layer(layer));
}

void write_block(TileMap& grid, Point tile, int value, int layer = 0) {
    const auto [x, y] = nearest_tile(tile);
    // A tile is stored in one byte, so 300 is written as 255 and -1 as 0.
    writetilebyte(grid, x, y, clamp_layer(layer), clampint(value, 0, UINT8_MAX));
}

// Tileset + 1, or 0 for the map's.
int& own_tileset_word(int layer) {
    return gmap[nth(MapField::LayerTilesets, layer)];
}

// Layers that keep their tileset go on with their animations.
void restore_tilesets() {
    loadmaptilesets(layertileset, gmap, false);
}

// Changes only what is loaded. A negative layer stands for all that show the map's tileset.
void change_tileset(int tileset, int layer) {
    if (tileset > last_record(Gen::LastTileset)) return;
    // A negative tileset means going back to what the map's record says. That works for the layers
    // together, so naming a single layer does nothing.
    if (tileset < 0) {
        if (layer < 0) restore_tilesets();
        return;
    }
    for (int each = 0; each < map_layers; ++each) {
        // A word of 0 marks a layer that follows the map's tileset. Layers with a tileset of their
        // own are left alone unless named.
        const bool meant = layer < 0 ? own_tileset_word(each) == 0 : each == layer;
        if (meant) sharetileset(layertileset, each, tileset);
    }
}

// Changes the map's record. A negative layer stands for the map itself.
void change_map_tileset(int tileset, int layer) {
    if (tileset > last_record(Gen::LastTileset)) return;
    // Tileset 4 is stored as 5. Any negative tileset is stored as 0, which makes the layer follow
    // the map again.
    if (is_layer(layer)) own_tileset_word(layer) = larger(tileset + 1, 0);
    if (layer < 0 && tileset >= 0) gmap[MapField::Tileset] = tileset;
    // Loads from the record just edited, so tilesets set by change_tileset alone give way to it.
    restore_tilesets();
}

int layer_tileset(int layer) {
    return is_layer(layer) ? layertileset[layer]->number : 0;
}

bool is_animation(int pattern, int layer) {
    // A tileset has two animation patterns, numbered 0 and 1.
    return inrange(pattern, 0, 1) && is_layer(layer);
}

void set_tile_animation_offset(int pattern, int offset, int layer) {
    if (!is_animation(pattern, layer)) return;
    layertileset[layer]->state[pattern].offset = offset % tileset_tiles;
}

int get_tile_animation_offset(int pattern, int layer) {
    return is_animation(pattern, layer) ? layertileset[layer]->state[pattern].offset : 0;
}

// Finds the tile that an animated tile number starts from. Numbers below tileset_tiles are plain
// tiles and come back unchanged. Above them, each pattern owns a run of animated_range_tiles
// numbers: tileset_tiles + animated_range_tiles + 3 belongs to pattern 1 and gives its start tile
// + 3.
int animation_start_tile(int tile, int layer) {
    if (!is_layer(layer) || tile > UINT8_MAX) return 0;
    if (tile < tileset_tiles) return tile;
    const int animated = tile - tileset_tiles;
    const TileAnimPattern& pattern = layertileset[layer]->anim[animated / animated_range_tiles];
    return pattern.start_tile + animated % animated_range_tiles;
}

constexpr int last_script_state = 31;
constexpr int own_state = 255;  // the one that the current map keeps between visits

MapParts parts_of(int bits) {
    MapParts parts;
    // Just the low 16 bits of the script's number choose parts; the remaining words keep their
    // initial values.
    parts.words[0] = static_cast<std::uint16_t>(bits);
    return parts;
}

// A script state is filed under its own number, and the map's own state under the map's number.
// Any other state number does nothing.
void save_map_state(int map, MapParts parts, int state) {
    if (inrange(state, 0, last_script_state)) SaveMapState(state, parts, StateKind::Script);
    if (state == own_state) SaveMapState(map, parts, StateKind::Map);
}

void load_map_state(int map, MapParts parts, int state) {
    // The map is passed as well, since a script state's number does not tell which map is being
    // loaded.
    if (inrange(state, 0, last_script_state)) LoadMapState(state, parts, StateKind::Script, map);
    if (state == own_state) LoadMapState(map, parts, StateKind::Map, map);
}

constexpr std::array map_ids{Command::ReadMapBlock,
                             Command::WriteMapBlock,
                             Command::ReadPassBlock,
                             Command::WritePassBlock,
                             Command::MapWidth,
                             Command::MapHeight,
                             Command::ChangeTileset,
                             Command::ChangeMapTileset,
                             Command::LayerTileset,
                             Command::SetTileAnimationOffset,
                             Command::GetTileAnimationOffset,
                             Command::AnimationStartTile,
                             Command::SaveMapState,
                             Command::LoadMapState,
                             Command::ResetMapState,
                             Command::DeleteMapState};

void run_map_command(PlayState& play, Command id, Arguments args) {
    // For commands whose layer argument is optional: one left out means layer 0.
    const auto layer = [args](int index) { return args.or_default(index, 0); };
    using enum Command;
    switch (id) {
        case ReadMapBlock: cmdresult = read_block(maptiles, {args[0], args[1]}, layer(2)); break;
        case WriteMapBlock: write_block(maptiles, {args[0], args[1]}, args[2], layer(3)); break;
        case ReadPassBlock: cmdresult = read_block(mappass, {args[0], args[1]}); break;
        case WritePassBlock: write_block(mappass, {args[0], args[1]}, args[2]); break;
        case MapWidth: cmdresult = maptiles.width; break;
        case MapHeight: cmdresult = maptiles.height; break;
        // Here a layer left out becomes none instead of 0, so the change goes to the layers that
        // share the map's tileset.
        case ChangeTileset: change_tileset(args[0], args.or_default(1, none)); break;
        case ChangeMapTileset: change_map_tileset(args[0], layer(1)); break;
        case LayerTileset: cmdresult = layer_tileset(layer(0)); break;
        case SetTileAnimationOffset: set_tile_animation_offset(args[0], args[1], layer(2)); break;
        case GetTileAnimationOffset:
            cmdresult = get_tile_animation_offset(args[0], layer(1));
            break;
        case AnimationStartTile: cmdresult = animation_start_tile(args[0], layer(1)); break;
        case SaveMapState: save_map_state(play.curmap, parts_of(args[0]), args[1]); break;
        case LoadMapState: load_map_state(play.curmap, parts_of(args[0]), args[1]); break;
        case ResetMapState: load_map_parts(play.curmap, parts_of(args[0])); break;
        // The qualifier is needed because using enum brings in an enumerator of the same name,
        // which would hide the function.
        case DeleteMapState: quendral::DeleteMapState(play.curmap, parts_of(args[0])); break;
        default: break;
    }
}

}  // namespace

const Theme map_commands{run_map_command, map_ids};

}  // namespace quendral
