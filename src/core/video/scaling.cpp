#include "core/video/scaling.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace quendral {
namespace {

// The zoom is a template parameter so that the compiler can unroll and vectorise the inner loops.
template <int Zoom, class Pixel, class ColorOf>
void widen(const std::uint8_t* source, ColorOf color_of,
           std::array<Pixel, page_width * Zoom>& row) {
    if constexpr (Zoom == 2 && sizeof(Pixel) == 1) {
        // Byte pairs as one word each, which vectorises where single bytes at a stride do not.
        std::array<std::uint16_t, page_width> pairs;
        for (int x = 0; x < page_width; ++x) {
            pairs[x] = static_cast<std::uint16_t>(color_of(source[x]) * 0x0101U);
        }
        std::memcpy(row.data(), pairs.data(), sizeof pairs);
    } else {
        for (int x = 0; x < page_width; ++x) {
            std::fill_n(row.data() + x * Zoom, Zoom, color_of(source[x]));
        }
    }
}

template <int Zoom, class Pixel, class ColorOf>
void enlarge(const VideoPage& page, ColorOf color_of, Pixel* target) {
    std::array<Pixel, page_width * Zoom> row;
    for (const std::uint8_t* source = page.begin(); source != page.end(); source += page_width) {
        widen<Zoom>(source, color_of, row);
        for (int copy = 0; copy < Zoom; ++copy) target = std::ranges::copy(row, target).out;
    }
}

// A pixel between two diagonal neighbours of one colour takes that colour. The rows are done in
// place, so at zoom 3 each sees the row above it smoothed already.
template <int Zoom, class Pixel>
void smooth(Pixel* picture) {
    constexpr int width = page_width * Zoom;
    constexpr int row_step = Zoom == 2 ? 2 : 1;
    for (int y = 1; y < page_height * Zoom - 1; y += row_step) {
        Pixel* row = picture + y * width;
        const Pixel* above = row - width;
        const Pixel* below = row + width;
        for (int x = 1; x < width - 1; ++x) {
            const Pixel up_left = above[x - 1];
            const Pixel up_right = above[x + 1];
            const Pixel own = row[x];
            const Pixel otherwise = up_left == below[x + 1] ? up_left : own;
            row[x] = up_right == below[x - 1] ? up_right : otherwise;
        }
    }
}

template <int Zoom, class Pixel, class ColorOf>
void scale_by(const VideoPage& page, bool smoothed, ColorOf color_of, std::span<Pixel> target) {
    Pixel* picture = target.first(page.size() * Zoom * Zoom).data();
    enlarge<Zoom>(page, color_of, picture);
    if (smoothed) smooth<Zoom>(picture);
}

template <class Pixel, class ColorOf>
void scale(const VideoPage& page, Scaling scaling, ColorOf color_of, std::span<Pixel> target) {
    switch (scaling.zoom) {
        case 1: return scale_by<1>(page, false, color_of, target);
        case 3: return scale_by<3>(page, scaling.smooth, color_of, target);
        default: return scale_by<2>(page, scaling.smooth, color_of, target);
    }
}

}  // namespace

void scale_page(const VideoPage& page, Scaling scaling, std::span<std::uint8_t> target) {
    if (scaling.zoom == 1) {
        std::ranges::copy(page, target.first(page.size()).begin());
        return;
    }
    const auto unchanged = [](std::uint8_t index) { return index; };
    scale(page, scaling, unchanged, target);
}

void scale_page(const VideoPage& page, Scaling scaling, const ColorTable& colors,
                std::span<std::uint32_t> target) {
    const auto true_color = [&colors](std::uint8_t index) { return colors[index]; };
    scale(page, scaling, true_color, target);
}

}  // namespace quendral
