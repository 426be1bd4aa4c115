/*
 * Shares sprite sets between their holders: a fetch turns lump and record into a key, returns the
 * live set filed under it, or else reads the record and files the result. The slot list is the
 * state the functions here share, and because its references are weak, a set goes when its last
 * holder lets go. Fetching a whole Sprite adds a palette, and drawing passes one of its frames on
 * to drawframe.
 */
#include "core/video/sprite_cache.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/io/file.h"
#include "core/io/paths.h"
#include "core/util/log.h"
#include "core/util/numbers.h"

namespace quendral {
namespace {

// The cache holds no reference of its own: a slot is free once its set's last holder lets go.
struct SpriteCacheSlot {
    std::string key;
    std::weak_ptr<const SpriteSet> set;
};
std::vector<SpriteCacheSlot> spritecache;

// The first frame stands for the whole set; later ones are not looked at. A set of no frames, or
// of frames without pixels, fails too.
bool is_sound(const SpriteSetRef& set) {
    return set && !set->empty() && checkframe(&set->front());
}

// Whatever part of the record the lump does not hold is transparent.
SpriteSet read_set(File& file, int record, int frames, int width, int height) {
    const int frame_bytes = larger(roundint(width / 2.0L * height), 0);
    // With 8 frames of 32 by 40, a frame is 640 bytes and record 3 starts at 3 * 8 * 640 = 15360.
    // The 64-bit first factor keeps the product from overflowing an int.
    file.seek(std::int64_t{record} * frames * frame_bytes);
    Bytes bytes(frame_bytes);
    SpriteSet set;
    for (int frame = 0; frame < frames; ++frame) {
        const std::size_t count = file.read(bytes);
        // The buffer is reused, so after a short read its tail still holds the frame before;
        // passing on just the `count` bytes keeps that out of this one.
        set.push_back(unpackframe(std::span(bytes).first(count), width, height));
    }
    return set;
}

}  // namespace

void initspritecaches() {
    spritecache.clear();
    clearpalettecache();
}

SpriteSetRef findcachedsprite(const std::string& key) {
    const auto slot = std::ranges::find(spritecache, key, &SpriteCacheSlot::key);
    return slot == spritecache.end() ? nullptr : slot->set.lock();
}

void cachesprite(const std::string& key, const SpriteSetRef& set) {
    if (!set) return;
    // Blanking the old slot first keeps a key from standing in two slots. A blank slot counts as
    // expired, so the search below can take it again.
    uncachesprite(key);
    const auto free_slot =
        std::ranges::find_if(spritecache, [](const auto& slot) { return slot.set.expired(); });
    if (free_slot == spritecache.end()) {
        spritecache.push_back({key, set});
    } else {
        *free_slot = {key, set};
    }
}

void uncachesprite(const std::string& key) {
    const auto slot = std::ranges::find(spritecache, key, &SpriteCacheSlot::key);
    if (slot != spritecache.end()) *slot = {};
}

SpriteSetRef fetchspriteset(const std::string& path, int record, int frames, int width,
                            int height) {
    // Frame count and size are not part of the key: a hit comes back in the shape it was first
    // read with.
    const std::string key = fmt::format("{}#{}", getfilename(path), record);
    if (SpriteSetRef cached = findcachedsprite(key); is_sound(cached)) return cached;

    File file = File::open_read(path);
    if (!file) return nullptr;
    auto set = std::make_shared<const SpriteSet>(read_set(file, record, frames, width, height));
    cachesprite(key, set);
    return set;
}

void releasespriteset(SpriteSetRef& set) {
    set.reset();
}

SpriteSetRef addrefframe(const SpriteSetRef& set) {
    reportbadframe(set);
    return is_sound(set) ? set : nullptr;
}

void reportbadframe(const SpriteSetRef& set) {
    if (!set || is_sound(set)) return;
    // `set` is not null here, so an expired slot, which locks to null, cannot match.
    const auto slot = std::ranges::find_if(
        spritecache, [&](const auto& cached) { return cached.set.lock() == set; });
    logdebug("Invalid sprite: {} ({})", slot == spritecache.end() ? "" : slot->key,
             static_cast<const void*>(set.get()));
}

void flushspritecache() {
    for (const auto& [key, set] : spritecache) {
        if (!set.expired()) {
            logdebug("warning: leaked sprite: {} with {} references", key, set.use_count());
        }
    }
    // Holders keep their sets, but a later fetch reads the lump anew.
    spritecache.clear();
}

SpriteSetRef fetchspriteset(SpriteType type, int picture) {
    const SpriteShape shape = spriteshape(type);
    return fetchspriteset(lumpfile(shape.extension), picture, shape.frames, shape.width,
                          shape.height);
}

Sprite fetchsprite(SpriteType type, int picture, int palette) {
    return {fetchspriteset(type, picture),
            fetchpalette16(lumpfile(".pal"), palette, type, picture)};
}

void drawsprite(const Sprite& sprite, int frame, int x, int y, int page) {
    if (!sprite.frames || !isindex(frame, *sprite.frames)) return;
    drawframe((*sprite.frames)[frame], sprite.palette.get(), x, y, 1, true, page);
}

}  // namespace quendral
