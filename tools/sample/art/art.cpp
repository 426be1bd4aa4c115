/*
 * Hands finished canvases to the game as functions that answer for one pixel at a time: a sprite
 * gives places in a palette gathered from its frames, a backdrop gives colours directly.
 */
#include "sample/art/art.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/video/pages.h"

namespace quendral::sample {
namespace {

Palette16 palette_of(const std::vector<Canvas>& frames) {
    // Clear is counted even if no frame has it, which leaves one entry fewer for the visible
    // colours.
    std::set<Color> used{clear};
    for (const Canvas& frame : frames) {
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) used.insert(frame.at(x, y));
        }
    }
    Palette16 palette{};
    if (used.size() > palette.size()) throw std::length_error("a sprite has too many colours");
    std::ranges::copy(used, palette.begin());
    return palette;
}

}  // namespace

void set_picture(Game& game, SpriteType type, int number, std::vector<Canvas> frames) {
    const Palette16 palette = palette_of(frames);
    // The game keeps this function after the call, so it owns its palette and frames. The palette
    // must be gathered before the frames are moved away.
    const auto paint = [palette, frames = std::move(frames)](int frame, int x, int y) {
        const Color color = frames.at(frame).at(x, y);
        return static_cast<int>(std::ranges::find(palette, color) - palette.begin());
    };
    game.pictures[type][number] = {paint, game.palettes.add(palette)};
}

Canvas blank_sprite(SpriteType type) {
    return {spriteshape(type).width, spriteshape(type).height};
}

Canvas blank_backdrop() {
    return {page_width, page_height};
}

void set_backdrop(Game& game, int number, Canvas picture) {
    game.backdrops[number] = [picture = std::move(picture)](int x, int y) {
        return picture.at(x, y);
    };
}

}  // namespace quendral::sample
