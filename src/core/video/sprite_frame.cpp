/*
 * Builds frames from packed bytes or from a page, and draws them clipped, masked and recoloured.
 * At scale 1 drawframe goes through drawframerows, which clips once and hands the visible
 * rectangle to draw_block to be copied in vertical strips, the widest first. Other scales go pixel
 * by pixel through draw_enlarged. Both paths refuse a frame whose buffers do not match its size,
 * since their loops index the buffers without further checks.
 */
#include "core/video/sprite_frame.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "core/util/log.h"
#include "core/util/numbers.h"
#include "core/video/draw.h"

namespace quendral {
namespace {

// Sizes below 0 become 0. Callers rely on the clear mask: they set just the pixels they have, and
// the rest stay transparent.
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

// draw_block checks no bounds: this and the clipping do it, once per frame.
bool is_drawable(const SpriteFrame& frame) {
    // Without the sign tests, -2 by -3 would match an image of 6 pixels. The product is taken in
    // 64 bits so that it cannot wrap round to a matching size.
    return frame.width >= 0 && frame.height >= 0 &&
           std::ssize(frame.image) == std::int64_t{frame.width} * frame.height &&
           (frame.mask.empty() || frame.mask.size() == frame.image.size());
}

// Looks up every pixel of a word, which may be a single byte.
template <class Word>
Word through(const Palette16& palette, Word pixels) {
    Word colors = 0;
    for (std::size_t shift = 0; shift < 8 * sizeof(Word); shift += 8) {
        // The shift leaves the higher pixels in the word. The remainder drops them, provided the
        // palette's size is a power of two no larger than 256, and keeps the index in range.
        colors |= Word{palette[(pixels >> shift) % palette.size()]} << shift;
    }
    return colors;
}

template <class Word>
Word load(const std::uint8_t* bytes) {
    Word word{};
    // A strip can start at any column, so the address need not be aligned for Word; memcpy allows
    // that.
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// The part of a frame that survived clipping, and where it goes.
struct Block {
    // All pointers are borrowed. `image`, `mask` and `out` already point at the first visible
    // pixel, not at the start of their buffers.
    const std::uint8_t* image;
    const std::uint8_t* mask;  // null: all opaque
    const Palette16* palette;
    std::uint8_t* out;
    int pitch;  // of the image and the mask
    int height;
};

// One word's width of the block, from top to bottom. A mask byte has all of its bits set or none,
// so it picks between two pixels without a branch, and a word of them between as many pairs.
template <class Word>
void draw_strip(const Block block, int x) {
    for (std::ptrdiff_t row = 0; row < block.height; ++row) {
        std::uint8_t* out = block.out + row * page_width + x;
        const std::ptrdiff_t source = row * block.pitch + x;
        auto pixels = load<Word>(block.image + source);
        if constexpr (std::is_integral_v<Word>) {  // draw_block gives vectors no palette
            if (block.palette) pixels = through(*block.palette, pixels);
        }
        if (block.mask) {
            const auto keep = load<Word>(block.mask + source);
            // Where `keep` is 255 the page's pixel stays, and where it is 0 the frame's pixel
            // replaces it. Any other mask value would mix bits of both.
            pixels = (load<Word>(out) & keep) | (pixels & ~keep);
        }
        std::memcpy(out, &pixels, sizeof pixels);
    }
}

// Sixteen pixels at once, which the compiler keeps in one vector register. Looking colours up goes
// byte by byte anyway, so that takes the words below.
using Pixels16 = std::uint8_t __attribute__((vector_size(16)));

void draw_block(const Block& block, int width) {
    // A width of 30 is drawn as strips of 16, 8, 4, 1 and 1 without a palette, and of 8, 8, 8, 4,
    // 1 and 1 with one. Finishing in single bytes keeps strips from reaching past the width.
    int x = 0;
    if (!block.palette) {
        for (; width - x >= 16; x += 16) draw_strip<Pixels16>(block, x);
    }
    for (; width - x >= 8; x += 8) draw_strip<std::uint64_t>(block, x);
    for (; width - x >= 4; x += 4) draw_strip<std::uint32_t>(block, x);
    for (; x < width; ++x) draw_strip<std::uint8_t>(block, x);
}

void draw_enlarged(const SpriteFrame& frame, const Palette16* palette, std::int64_t x,
                   std::int64_t y, std::int64_t scale, bool transparent, int page) {
    VideoPage& pixels = selectpage(page);
    if (!is_drawable(frame)) return;
    // A palette does not switch the mask on here, whereas in drawframerows it does, even when
    // `transparent` is false.
    const bool masked = transparent && !frame.mask.empty();
    const PageArea area = cliparea(x, y, scale * frame.width, scale * frame.height);
    for (int row = area.y; row < area.y + area.height; ++row) {
        for (int column = area.x; column < area.x + area.width; ++column) {
            // With x = 10 and scale 3, columns 10 to 12 show source column 0, and column 15 shows
            // (15 - 10) / 3 = 1.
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
        // `half` runs on from one column to the next without padding: at a height of 3 the second
        // column starts at half 3, the low half of byte 1. Once the bytes run out it stands still,
        // and the remaining pixels stay clear.
        for (int y = 0; y < height && half / 2 < bytes.size(); ++y, ++half) {
            set_pixel(frame, x, y, half % 2 == 0 ? bytes[half / 2] >> 4 : bytes[half / 2] & 0xF);
        }
    }
    return frame;
}

SpriteFrame grabframeimage(int page, int x, int y, int width, int height) {
    const VideoPage& pixels = videopage(page);
    SpriteFrame frame = transparent_frame(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            if (onpage(x + column, y + row)) {
                set_pixel(frame, column, row, pixels[pixelindex(x + column, y + row)]);
            }
        }
    }
    return frame;
}

SpriteFrame duplicateframe(const SpriteFrame& frame, bool blank) {
    SpriteFrame copy = frame;
    if (blank) clearframe(copy);
    return copy;
}

// Leaves a solid block of colour 0, not a transparent frame. An empty mask stays empty, which
// means opaque as well.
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
    // Nothing is visible, and the code below would take the address of elements that may not
    // exist.
    if (area.width == 0) return;

    // Rows cut off at the top are skipped in the source too: with first_row 160, y = -5 and area.y
    // = 0, drawing starts at frame row 165.
    const int source = (first_row + area.y - y) * frame.width + area.x - x;
    const bool masked = !frame.mask.empty() && (transparent || palette);
    draw_block({.image = &frame.image[source],
                .mask = masked ? &frame.mask[source] : nullptr,
                .palette = palette,
                .out = &pixels[pixelindex(area.x, area.y)],
                .pitch = frame.width,
                .height = area.height},
               area.width);
}

void drawframe(const SpriteFrame& frame, const Palette16* palette, int x, int y, int scale,
               bool transparent, int page) {
    // Scale 0 counts as 1, which also keeps draw_enlarged from dividing by 0.
    if (scale == 0 || scale == 1) {
        drawframerows(frame, 0, frame.height, palette, x, y, transparent, page);
    } else {
        draw_enlarged(frame, palette, x, y, scale, transparent, page);
    }
}

void drawframescaled(const SpriteFrame* frame, const Palette16* palette, int x, int y, int scale,
                     bool transparent, int page) {
    if (frame) {
        drawframe(*frame, palette, x, y, scale, transparent, page);
    } else {
        logdebug("trying to draw null sprite");
    }
}

}  // namespace quendral
