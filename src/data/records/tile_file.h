// Tile maps on file.
#pragma once

#include <string>

#include "core/io/file.h"
#include "core/video/tile_map.h"

namespace quendral {

// The grid that comes back is never empty: a missing file or an impossible size is logged and
// gives a single blank tile.
TileMap LoadTileMap(const std::string& path, int layers);
void SaveTileMap(const std::string& path, const TileMap& map);
TileMap NewTileMap(int width, int height, int layers);

Bytes tilemapimage(const TileMap& map);

// One byte of a single-layer map, straight from its open file; 0 where there is none.
int read_map_byte(int x, int y, int width, File& file);

}  // namespace quendral
