#include "core/video/sprite_frame.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "core/util/log.h"
#include "core/util/numbers.h"
#include "core/video/draw.h"

namespace quendral {
namespace {

SpriteFrame transparent_frame(int width, int height) {
    SpriteFrame frame{larger(width, 0), larger(height, 0)};
    frame.image.resize(static_cast<std::size_t>(frame.width) * frame.height);
    frame.mask.resize(frame.image.size(), mask_clear);
    return frame;
}

void set_pixel(SpriteFrame& frame, int x, int y, int value) {
    frame.image[y * frame.width + x] = value;
    frame.mask[y * frame.width + x] = value == 0 ? mask_clear : mask_opaque;
}

// The row routines below check no bounds: this and the clipping do it for them, once per frame.
bool is_drawable(const SpriteFrame& frame) {
    return frame.width >= 0 && frame.height >= 0 &&
           std::ssize(frame.image) == std::int64_t{frame.width} * frame.height &&
           (frame.mask.empty() || frame.mask.size() == frame.image.size());
}

std::uint8_t through(const Palette16& palette, std::uint8_t value) {
    return palette[value % palette.size()];
}

// A mask byte has all of its bits set or none, so it picks between two pixels without a branch,
// and a word of them between as many pairs.
template <class Word>
Word blend(Word below, Word above, Word mask) {
    return (below & mask) | (above & ~mask);
}

template <class Word>
Word load(const std::uint8_t* bytes) {
    Word word{};
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// Blends as many whole words as fit between `x` and `width`, and answers where they end.
template <class Word>
int blend_words(std::uint8_t* out, const std::uint8_t* image, const std::uint8_t* mask, int x,
                int width) {
    constexpr int step = sizeof(Word);
    for (; width - x >= step; x += step) {
        const Word word = blend(load<Word>(out + x), load<Word>(image + x), load<Word>(mask + x));
        std::memcpy(out + x, &word, step);
    }
    return x;
}

void blend_row(std::uint8_t* out, const std::uint8_t* image, const std::uint8_t* mask, int width) {
    int x = blend_words<std::uint64_t>(out, image, mask, 0, width);
    x = blend_words<std::uint32_t>(out, image, mask, x, width);
    blend_words<std::uint8_t>(out, image, mask, x, width);
}

void blend_row_through(const Palette16& palette, std::uint8_t* out, const std::uint8_t* image,
                       const std::uint8_t* mask, int width) {
    for (int x = 0; x < width; ++x) out[x] = blend(out[x], through(palette, image[x]), mask[x]);
}

void draw_enlarged(const SpriteFrame& frame, const Palette16* palette, std::int64_t x,
                   std::int64_t y, std::int64_t scale, bool transparent, int page) {
    VideoPage& pixels = selectpage(page);
    if (!is_drawable(frame)) return;
    const bool masked = transparent && !frame.mask.empty();
    const PageArea area = cliparea(x, y, scale * frame.width, scale * frame.height);
    for (int row = area.y; row < area.y + area.height; ++row) {
        for (int column = area.x; column < area.x + area.width; ++column) {
            const auto source = (row - y) / scale * frame.width + (column - x) / scale;
            if (masked && frame.mask[source] != mask_opaque) continue;
            const std::uint8_t value = frame.image[source];
            pixels[pixelindex(column, row)] = palette ? through(*palette, value) : value;
        }
    }
}

}  // namespace

SpriteFrame unpackframe(std::span<const std::uint8_t> bytes, int width, int height) {
    SpriteFrame frame = transparent_frame(width, height);
    std::size_t half = 0;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height && half / 2 < bytes.size(); ++y, ++half)
            set_pixel(frame, x, y, half % 2 == 0 ? bytes[half / 2] >> 4 : bytes[half / 2] & 0xF);
    }
    return frame;
}

SpriteFrame grabframeimage(int page, int x, int y, int width, int height) {
    const VideoPage& pixels = videopage(page);
    SpriteFrame frame = transparent_frame(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            if (onpage(x + column, y + row))
                set_pixel(frame, column, row, pixels[pixelindex(x + column, y + row)]);
        }
    }
    return frame;
}

SpriteFrame duplicateframe(const SpriteFrame& frame, bool blank) {
    SpriteFrame copy = frame;
    if (blank) clearframe(copy);
    return copy;
}

void clearframe(SpriteFrame& frame) {
    std::ranges::fill(frame.image, 0);
    std::ranges::fill(frame.mask, mask_opaque);
}

bool checkframe(const SpriteFrame* frame) {
    return frame && is_drawable(*frame) && !frame->mask.empty();
}

void drawframerows(const SpriteFrame& frame, int first_row, int rows, const Palette16* palette,
                   int x, int y, bool transparent, int page) {
    VideoPage& pixels = selectpage(page);
    if (!is_drawable(frame) || !inrange(first_row, 0, frame.height)) return;
    const PageArea area = cliparea(x, y, frame.width, smaller(rows, frame.height - first_row));
    const bool masked = !frame.mask.empty() && (transparent || palette);

    for (int row = area.y; row < area.y + area.height; ++row) {
        const int source = (first_row + row - y) * frame.width + area.x - x;
        const std::uint8_t* image = frame.image.data() + source;
        std::uint8_t* out = pixels.data() + pixelindex(area.x, row);
        if (masked && palette) {
            blend_row_through(*palette, out, image, frame.mask.data() + source, area.width);
        } else if (masked) {
            blend_row(out, image, frame.mask.data() + source, area.width);
        } else if (palette) {
            for (int i = 0; i < area.width; ++i) out[i] = through(*palette, image[i]);
        } else {
            std::copy_n(image, area.width, out);
        }
    }
}

void drawframe(const SpriteFrame& frame, const Palette16* palette, int x, int y, int scale,
               bool transparent, int page) {
    if (scale == 0 || scale == 1)
        drawframerows(frame, 0, frame.height, palette, x, y, transparent, page);
    else
        draw_enlarged(frame, palette, x, y, scale, transparent, page);
}

void drawframescaled(const SpriteFrame* frame, const Palette16* palette, int x, int y, int scale,
                     bool transparent, int page) {
    if (frame)
        drawframe(*frame, palette, x, y, scale, transparent, page);
    else
        logdebug("trying to draw null sprite");
}

}  // namespace quendral
