// Enlarging a page for the window, and the filter that rounds off its diagonals.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/video/pages.h"

namespace quendral {

using ColorTable = std::array<std::uint32_t, 256>;  // 0xFFRRGGBB

struct Scaling {
    int zoom = 2;  // 1..3
    bool smooth = false;
};

// `target` takes 200 x zoom rows of 320 x zoom pixels, from its start.
void scale_page(const VideoPage& page, Scaling scaling, std::span<std::uint8_t> target);
void scale_page(const VideoPage& page, Scaling scaling, const ColorTable& colors,
                std::span<std::uint32_t> target);

}  // namespace quendral
