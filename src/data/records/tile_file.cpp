#include "data/records/tile_file.h"

#include <array>
#include <cstdint>

#include "core/io/bsave.h"
#include "core/io/records.h"
#include "core/util/log.h"
#include "data/records/lump_io.h"

namespace quendral {
namespace {

// The width and height come between the header and the tiles.
constexpr int first_tile_offset = bsave_header_size + 4;

// Far beyond any map a game could be played on; a size past it is damage, not a map.
constexpr std::int64_t largest_grid = std::int64_t{64} << 20;  // bytes, all layers

}  // namespace

TileMap NewTileMap(int width, int height, int layers) {
    return {width, height, layers, Bytes(static_cast<std::size_t>(width) * height * layers)};
}

TileMap LoadTileMap(const std::string& path, int layers) {
    File file = File::open_read(path);
    file.seek(bsave_header_size);
    const int width = readshort(file);
    const int height = readshort(file);
    const std::int64_t layer_bytes = std::int64_t{width} * height;
    if (width < 1 || height < 1 || layers * layer_bytes > largest_grid) {
        logdebug("LoadTileMap: invalid size {}x{} in {}", width, height, path);
        return NewTileMap(1, 1, layers);
    }

    // Older games have the bottom layer only. A file cut shorter still keeps its size, and the
    // tiles it lacks are blank.
    const std::int64_t stored_bytes = file.size() - first_tile_offset;
    const int stored_layers = stored_bytes >= layers * layer_bytes ? layers : 1;
    TileMap map = NewTileMap(width, height, layers);
    file.read(std::span(map.bytes).first(stored_layers * layer_bytes));
    return map;
}

Bytes tilemapimage(const TileMap& map) {
    Bytes data = wordstobytes(std::array{map.width, map.height});
    data.insert(data.end(), map.bytes.begin(), map.bytes.end());
    return bsaveimage(data);
}

void SaveTileMap(const std::string& path, const TileMap& map) {
    replacelump(path, tilemapimage(map));
}

int read_map_byte(int x, int y, int width, File& file) {
    if (x < 0 || y < 0 || x >= width) return 0;
    file.seek(first_tile_offset + std::int64_t{y} * width + x);
    return readbyte(file);
}

}  // namespace quendral
