// Changes to a map that outlive a visit, kept in files of the temp folder.
#pragma once

#include "core/util/enum_array.h"

namespace quendral {

enum class MapPart { General, NPCs, NPCKinds, Tiles, Passability };
using MapParts = Flags<MapPart>;

// A map's own state has the map's number; scripts keep further states under numbers of their own.
enum class StateKind { Map, Script };

void SaveMapState(int number, MapParts parts, StateKind kind);

// `map` is the current map. A part that was not kept comes from the game's lumps for a map's own
// state, and stays as it is for a script's. Parts load in the order of MapPart.
void LoadMapState(int number, MapParts parts, StateKind kind, int map);

void DeleteMapState(int map, MapParts parts);
void deletestatefiles();

}  // namespace quendral
