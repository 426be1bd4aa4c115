// A map's grid of bytes: its tile layers, or its passability.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quendral {

constexpr int tile_size = 20;  // pixels

struct TileMap {
    int width = 0;  // tiles
    int height = 0;
    int layers = 0;
    std::vector<std::uint8_t> bytes;  // layer after layer, each row by row

    bool contains(int x, int y, int layer = 0) const {
        return x >= 0 && x < width && y >= 0 && y < height && layer >= 0 && layer < layers;
    }
    std::size_t index(int x, int y, int layer) const {
        return (static_cast<std::size_t>(layer) * height + y) * width + x;
    }
};

// Outside the grid there is nothing to write, and reading gives 0.
inline int readtilebyte(const TileMap& map, int x, int y, int layer = 0) {
    return map.contains(x, y, layer) ? map.bytes[map.index(x, y, layer)] : 0;
}
inline void writetilebyte(TileMap& map, int x, int y, int layer, int value) {
    if (map.contains(x, y, layer)) {
        map.bytes[map.index(x, y, layer)] = static_cast<std::uint8_t>(value);
    }
}

// The bits of a passability byte.
namespace pass {
constexpr int wall_up = 1;
constexpr int wall_right = 2;
constexpr int wall_down = 4;
constexpr int wall_left = 8;
constexpr int all_walls = 15;
constexpr int terrain_a = 16;
constexpr int terrain_b = 32;
constexpr int harm = 64;
constexpr int overhead = 128;
}  // namespace pass

}  // namespace quendral
