// The whole map at a glance.
#pragma once

#include <optional>

#include "core/util/numbers.h"
#include "core/video/sprite_frame.h"
#include "core/video/tile_map.h"
#include "data/state/tilesets.h"

namespace quendral {

// Shows it, with the leader's square blinking, until a key is pressed. A map too large to
// picture shows nothing.
void show_minimap();

struct Minimap {
    int zoom = 1;  // pixels to a tile
    SpriteFrame image;

    // Where the image starts when it is centred on the page.
    Point centered() const;
    void draw_marker(Point at, bool blink) const;
};

// Pixels to a tile: as many as fit the page, but no fewer than `least_zoom`.
int minimap_zoom(const TileMap& tiles, int least_zoom);

// Nothing, and a log line, for a map too large to picture.
std::optional<Minimap> makeminimap(const TileMap& tiles, const Tilesets& tilesets, int least_zoom);

// The last thing that a view of the minimap does.
void close_minimap();

}  // namespace quendral
