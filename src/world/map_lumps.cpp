/*
 * Fills the shared state of the current map from the game's lumps, one part at a time or several
 * together. Loading a part also refreshes what depends on it: tilesets and backdrop for the
 * general data, visibility and graphics for the NPCs, and the leader's position for the tiles.
 */
#include "world/map_lumps.h"

#include "core/io/paths.h"
#include "core/video/page_file.h"
#include "core/video/tile_layers.h"
#include "data/host.h"
#include "data/records/game_file.h"
#include "data/records/general.h"
#include "data/records/tile_file.h"
#include "data/state/current_map.h"
#include "data/state/tilesets.h"
#include "data/state/trail.h"
#include "world/movement.h"

namespace quendral {

void load_backdrop() {
    // A text box's backdrop goes before a script's. Both are stored plus one, so 3 means page 2 of
    // the lump and 0 means none.
    const int stored = gen[gen[Gen::BoxBackdrop] != 0 ? Gen::BoxBackdrop : Gen::ScriptBackdrop];
    if (stored != 0) loadpage(lumpfile(".mxs"), stored - 1, map_backdrop_page);
}

void apply_map_settings() {
    loadmaptilesets(layertileset, gmap, true);
    load_backdrop();
    switch (edgemode()) {
        case EdgeMode::Stop:
        case EdgeMode::Wrap: return setoutsidetile(none);
        case EdgeMode::EdgeTile: return setoutsidetile(gmap[MapField::EdgeTile]);
    }
}

void crop_leader_to_map() {
    crop_position(trailx[0], traily[0], tile_size);
}

void load_map_gmap(int map) {
    LoadMapDef(gmap, map);
    apply_map_settings();
}

void load_map_npcs(int map) {
    npc = LoadNPCInsts(mapfilename(map, MapLump::NPCs));
    refresh_npc_visibility();
}

void load_map_npc_defs(int map) {
    npctype = LoadNPCDefs(mapfilename(map, MapLump::NPCKinds));
    // Visibility is worked out again here because load_map_parts loads the NPCs first, while the
    // earlier kinds are still in place.
    refresh_npc_visibility();
    load_npc_graphics();
}

void load_map_tilemap(int map) {
    maptiles = LoadTileMap(mapfilename(map, MapLump::Tiles), map_layers);
    // The new map may be smaller than the last, which could leave the leader outside it. The tiles
    // must be loaded first for its size to count.
    crop_leader_to_map();
}

void load_map_passmap(int map) {
    mappass = LoadTileMap(mapfilename(map, MapLump::Passability), 1);
}

void load_map_parts(int map, MapParts parts) {
    if (parts.has(MapPart::General)) load_map_gmap(map);
    if (parts.has(MapPart::NPCs)) load_map_npcs(map);
    if (parts.has(MapPart::NPCKinds)) load_map_npc_defs(map);
    if (parts.has(MapPart::Tiles)) load_map_tilemap(map);
    if (parts.has(MapPart::Passability)) load_map_passmap(map);
}

}  // namespace quendral
