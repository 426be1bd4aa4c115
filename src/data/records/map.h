// A map's general record. Scripts and the debug editor reach it by word number.
#pragma once

#include "core/util/enum_array.h"

namespace quendral {

enum class MapField {
    Tileset,
    Song,  // song + 1; 0: silence; -1: the music goes on
    MinimapAllowed,
    SavingAllowed,
    TitleTicks,
    EdgeMode,
    EdgeTile,
    AutorunScript,
    AutorunArgument,
    HarmDamage,
    HarmFlash,
    FootOffset,
    AfterBattleScript,
    InsteadOfBattleScript,
    EachStepScript,
    OnKeyScript,
    NPCsOverHeroes,
    NPCStateMode,
    TileStateMode,
    LayersShown,  // bit 0: layer 1; bit 1: layer 2
    SaveOffsetX,
    SaveOffsetY,
    LayerTilesets,  // one word per layer: tileset + 1, or 0 for the map's
};
constexpr int map_words = 25;
using MapDef = EnumArray<MapField, int, map_words>;

constexpr int map_layers = 3;

enum class EdgeMode { Stop, Wrap, EdgeTile };

// Whether changes to a map outlast a visit. Higher numbers count as Ignore.
enum class StateMode { LoadKept, Keep, Ignore };

// Words that the game does not store keep their values.
void LoadMapDef(MapDef& def, int map);

}  // namespace quendral
