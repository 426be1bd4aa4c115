/*
 * Loads tilesets for map layers and runs their animations. Layers with the same tileset number
 * hold the same slot, so its picture, patterns and animation progress exist once. Each tick,
 * steptileanims advances every distinct slot through its two patterns, and tiles() turns the
 * resulting offsets into the tiles to draw.
 */
#include "data/state/tilesets.h"

#include <algorithm>

#include "core/io/paths.h"
#include "core/util/log.h"
#include "core/util/numbers.h"
#include "core/video/page_file.h"
#include "core/video/pages.h"
#include "data/state/tags.h"

namespace quendral {
namespace {

std::shared_ptr<TilesetSlot> loadtilesetslot(int tileset) {
    const TempPage picture;
    loadpage(lumpfile(".til"), tileset, picture.page());
    return std::make_shared<TilesetSlot>(TilesetSlot{
        .number = tileset, .frame = maketileframe(picture.page()), .anim = LoadTileAnim(tileset)});
}

void run_step(AnimState& state, const TileAnimPattern& pattern) {
    const auto [op, argument] = pattern.steps[state.step];
    switch (op) {
        case AnimOp::End:
            // An End at step 0 leaves the offset alone; further on it restarts the pattern at its
            // first tile.
            if (state.step != 0) state = {};
            return;
        case AnimOp::Up: state.offset -= tileset_columns * argument; break;
        case AnimOp::Down: state.offset += tileset_columns * argument; break;
        case AnimOp::Right: state.offset += argument; break;
        case AnimOp::Left: state.offset -= argument; break;
        case AnimOp::Wait: state.wait = argument; break;
        case AnimOp::IfTag:
            if (tagcondition(argument, false)) break;
            state = {};
            return;
        default: return;  // the pattern goes no further
    }
    // A pattern that wraps round without an End keeps its offset, so the movement adds up from
    // round to round.
    state.step = (state.step + 1) % static_cast<int>(pattern.steps.size());
}

void advance(AnimState& state, const TileAnimPattern& pattern) {
    constexpr int steps_per_tick = 10;  // a pattern need not have a wait
    if (tagcondition(pattern.halt_condition, false)) return;
    // After a Wait of 3, the next two ticks count down to 2 and 1, and the third reaches 0 and
    // runs on. A halted pattern does not count down.
    state.wait = larger(state.wait - 1, 0);
    for (int i = 0; i < steps_per_tick && state.wait == 0; ++i) run_step(state, pattern);
}

}  // namespace

LayerTiles TilesetSlot::tiles() const {
    return {frame, {anim[0].start_tile + state[0].offset, anim[1].start_tile + state[1].offset}};
}

void sharetileset(Tilesets& slots, int layer, int tileset) {
    // The layer's own slot is searched too, so asking again for the tileset it shows keeps the
    // slot and its progress.
    const auto* loaded = std::ranges::find_if(
        slots, [&](const auto& slot) { return slot && slot->number == tileset; });
    slots[layer] = loaded != slots.end() ? *loaded : loadtilesetslot(tileset);
}

void loadmaptilesets(Tilesets& slots, const MapDef& map, bool reset_animation) {
    for (int layer = 0; layer < map_layers; ++layer) {
        // A layer's own tileset is stored one higher, with 0 for the map's general one: 3 means
        // tileset 2.
        const int own = map[nth(MapField::LayerTilesets, layer)];
        sharetileset(slots, layer, own != 0 ? own - 1 : map[MapField::Tileset]);
    }
    if (!reset_animation) return;
    for (const auto& slot : slots) slot->state = {};
}

void freetilesets(Tilesets& slots) {
    slots = {};
}

void stepanimpattern(std::array<AnimState, 2>& states, const TileAnim& anim) {
    advance(states[0], anim[0]);
    advance(states[1], anim[1]);
}

void steptileanims(Tilesets& slots) {
    for (const auto& slot : slots) {
        // Compares addresses to find the first layer holding this slot; without it, a slot shared
        // by three layers would advance three times per tick.
        const bool first_to_show_it = std::ranges::find(slots, slot) == &slot;
        if (slot && first_to_show_it) stepanimpattern(slot->state, slot->anim);
    }
}

void logtilesets(const Tilesets& slots) {
    for (int layer = 0; layer < map_layers; ++layer) {
        if (const auto& slot = slots[layer]) {
            logdebug("{}: {}  ref: {}", layer, slot->number, slot.use_count());
        } else {
            logdebug("{}: NULL", layer);
        }
    }
}

}  // namespace quendral
