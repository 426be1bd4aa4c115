// The tilesets loaded for a map's layers, and how far their animations have come.
#pragma once

#include <array>
#include <memory>

#include "core/video/tile_layers.h"
#include "data/records/map.h"
#include "data/records/tile_anim.h"

namespace quendral {

struct AnimState {
    int offset = 0;
    int step = 0;
    int wait = 0;
};

struct TilesetSlot {
    int number = 0;
    SpriteFrame frame;
    TileAnim anim;
    std::array<AnimState, 2> state;

    LayerTiles tiles() const;
};

// Layers that show the same tileset share one slot.
using Tilesets = std::array<std::shared_ptr<TilesetSlot>, map_layers>;

inline Tilesets layertileset;

void sharetileset(Tilesets& slots, int layer, int tileset);
void loadmaptilesets(Tilesets& slots, const MapDef& map, bool reset_animation);
void freetilesets(Tilesets& slots);

// Once per tick.
void steptileanims(Tilesets& slots);
void stepanimpattern(std::array<AnimState, 2>& states, const TileAnim& anim);

// One line per layer, for debugging.
void logtilesets(const Tilesets& slots);

}  // namespace quendral
