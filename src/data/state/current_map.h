// The map that the party is on.
#pragma once

#include <array>

#include "core/io/file.h"
#include "core/video/sprite_cache.h"
#include "core/video/tile_map.h"
#include "data/records/map.h"
#include "data/records/npc.h"

namespace quendral {

inline MapDef gmap;
inline TileMap maptiles;
inline TileMap mappass;  // a damaged game's may differ in size from the tiles

// The formation set of each tile, open while the map is current.
inline File foemapfile;

inline NPCDefs npctype;
inline std::array<Sprite, npc_kinds> npcsprite;
inline NPCInsts npc;

inline EdgeMode edgemode() {
    return static_cast<EdgeMode>(gmap[MapField::EdgeMode]);
}
inline bool mapwraps() {
    return edgemode() == EdgeMode::Wrap;
}

// Shows and hides the NPCs by their tags.
void refresh_npc_visibility();

// Frees every slot. The values that scripts keep with them stay.
void ClearNPCInsts(NPCInsts& npcs);

}  // namespace quendral
