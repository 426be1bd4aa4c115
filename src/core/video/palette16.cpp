/*
 * Fetches 16-colour palettes from lumps and shares them through a cache that keeps a reference of
 * its own to each. fetchpalette16 settles the number, builds the key and reads the file only if
 * the key is not cached. A failed read is not remembered, so the next fetch tries again.
 */
#include "core/video/palette16.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "core/host.h"
#include "core/io/bsave.h"
#include "core/io/paths.h"
#include "core/io/records.h"
#include "core/util/numbers.h"

namespace quendral {
namespace {

// The header holds the mark and the number of the last palette. Older lumps are BSAVE files, which
// do not say how many they hold.
constexpr int palette_lump_header_size = 16;

constexpr int initial_last_slot = 50;

struct PaletteCacheSlot {
    std::string key;
    PaletteRef palette;

    // The one reference left is the cache's own.
    bool released() const { return palette.use_count() == 1; }
};
std::vector<PaletteCacheSlot> palettecache;
int last_slot = initial_last_slot;

// A full cache gives up its last released palette, and grows only when all are held.
void cachepalette(const std::string& key, const PaletteRef& palette) {
    // last_slot is an index, so at first the cache is full at 51 palettes.
    if (std::ssize(palettecache) > last_slot) {
        const auto slot = std::find_if(palettecache.rbegin(), palettecache.rend(),
                                       [](const auto& cached) { return cached.released(); });
        if (slot != palettecache.rend()) {
            *slot = {key, palette};
            return;
        }
        // From 50 the limit goes to 70.
        last_slot = roundint(last_slot * 1.3L + 5);
    }
    palettecache.push_back({key, palette});
}

PaletteRef read_palette(const std::string& path, int number) {
    File file = File::open_read(path);
    if (!file) return nullptr;
    const bool has_header = readshort(file) == palette_lump_mark;
    // The second word is read only after the mark was found. A number equal to it is still valid.
    if (has_header && number > readshort(file)) return nullptr;

    Palette16 palette{};
    // With a header, palette 3 starts at 16 + 3 * 16 = 64.
    file.seek((has_header ? palette_lump_header_size : bsave_header_size) +
              number * std::ssize(palette));
    file.read(palette);
    return std::make_shared<const Palette16>(palette);
}

}  // namespace

PaletteRef findcachedpalette(const std::string& key) {
    const auto slot = std::ranges::find(palettecache, key, &PaletteCacheSlot::key);
    return slot == palettecache.end() ? nullptr : slot->palette;
}

PaletteRef fetchpalette16(const std::string& path, int number, SpriteType type, int picture) {
    const bool is_default = number < 0;
    if (is_default) number = defaultpalette(type, picture);
    // The default may itself be below 0, and then there is no palette to fetch.
    if (number < 0) return nullptr;

    const std::string key =
        fmt::format("{}#{}:{}", getfilename(path), number, is_default ? picture : 0);
    if (PaletteRef cached = findcachedpalette(key)) return cached;
    PaletteRef palette = read_palette(path, number);
    if (palette) cachepalette(key, palette);
    return palette;
}

void releasepalette16(PaletteRef& palette) {
    // Drops only the caller's reference; the cache still holds the palette.
    palette.reset();
}

void clearpalettecache() {
    // Palettes that callers still hold live on through their own references. A raised last_slot is
    // kept.
    palettecache.clear();
}

}  // namespace quendral
