/*
 * Converts 4-bit sprites between raw bytes parked on a page, visible pixels, stored words and
 * SpriteArray values, and draws them. getspritebytes and putspritebytes share for_page_bytes,
 * which treats the page as one long run of bytes. The drawing functions unpack a sprite with
 * to_frame and hand the result to drawframe. New sprites come from blank_sprite, so a size it
 * refuses travels on as an empty sprite.
 */
#include "core/video/sprite_array.h"

#include <algorithm>
#include <cstddef>

#include "core/video/pages.h"
#include "core/video/sprite_frame.h"

namespace quendral {
namespace {

// A size that is negative, or more than a page could hold, gives an empty sprite.
SpriteArray blank_sprite(int width, int height) {
    // Rounds up so that an odd pixel has a byte: 3 by 3 pixels take 5 bytes.
    const std::int64_t size = (std::int64_t{width} * height + 1) / 2;
    if (width <= 0 || height <= 0 || size > page_width * page_height) return {};
    return {width, height, Bytes(size)};
}

// Calls `visit` with each index into a sprite's bytes and the page byte that goes with it.
template <class Visit>
void for_page_bytes(const SpriteArray& sprite, int x, int row, int page, Visit visit) {
    VideoPage& pixels = selectpage(page);
    const std::int64_t start = std::int64_t{row} * page_width + x;
    const auto end = std::min(std::ssize(sprite.bytes), std::ssize(pixels) - start);
    // Indices that fall off the page are skipped: from row 199, x 300 only 20 bytes are left. When
    // reading, the skipped bytes of the sprite stay 0.
    for (auto i = std::max<std::int64_t>(0, -start); i < end; ++i) visit(i, pixels[start + i]);
}

SpriteFrame to_frame(const SpriteArray& sprite, bool transparent) {
    SpriteFrame frame = unpackframe(sprite.bytes, sprite.width, sprite.height);
    if (!transparent) frame.mask.clear();
    return frame;
}

}  // namespace

SpriteArray getspritebytes(int x, int row, int width, int height, int page) {
    SpriteArray sprite = blank_sprite(width, height);
    for_page_bytes(sprite, x, row, page, [&](auto i, auto byte) { sprite.bytes[i] = byte; });
    return sprite;
}

void putspritebytes(const SpriteArray& sprite, int x, int row, int page) {
    for_page_bytes(sprite, x, row, page, [&](auto i, auto& byte) { byte = sprite.bytes[i]; });
}

SpriteArray grabspritearray(int x, int y, int width, int height, int page) {
    selectpage(page);
    SpriteArray sprite = blank_sprite(width, height);
    const SpriteFrame frame = grabframeimage(page, x, y, sprite.width, sprite.height);
    // Uses the sprite's own size, which is 0 for a refused one, so the divisions by `height` below
    // are not reached with a zero.
    for (int half = 0; half < sprite.width * sprite.height; ++half) {
        // Walks down the columns of an image stored by rows. With width 8 and height 10, half 23
        // is column 2, row 3, at index 26.
        const int value = frame.image[half % height * width + half / height] & 0xF;
        sprite.bytes[half / 2] |= half % 2 == 0 ? value << 4 : value;
    }
    return sprite;
}

SpriteArray spritearrayfromwords(ConstWords words, int width, int height) {
    SpriteArray sprite = blank_sprite(width, height);
    // Whole words only, and no more than the sprite holds. Bytes that no word fills stay 0.
    const std::size_t count = std::min(words.size(), sprite.bytes.size() / 2);
    std::ranges::copy(wordstobytes(words.first(count)), sprite.bytes.begin());
    return sprite;
}

void drawspritearrayscaled(const SpriteArray& sprite, const Palette16& palette, int x, int y,
                           int page, int scale, bool transparent) {
    drawframe(to_frame(sprite, transparent), &palette, x, y, scale, true, page);
}

void drawspritearray(const SpriteArray& sprite, const Palette16& palette, int x, int y, int page,
                     bool transparent) {
    drawspritearrayscaled(sprite, palette, x, y, page, 1, transparent);
}

void drawspritearray2x(const SpriteArray& sprite, const Palette16& palette, int x, int y, int page,
                       bool transparent) {
    drawspritearrayscaled(sprite, palette, x, y, page, 2, transparent);
}

void drawspritearray4x(const SpriteArray& sprite, const Palette16& palette, int x, int y, int page,
                       bool transparent) {
    drawspritearrayscaled(sprite, palette, x, y, page, 4, transparent);
}

void drawspritearrayflipped(const SpriteArray& sprite, const Palette16& palette, int x, int y,
                            int page, bool transparent) {
    drawframe(flipframex(to_frame(sprite, transparent)), &palette, x, y, 1, true, page);
}

void convertspritearray(Words picture, int width, int height) {
    constexpr int header_words = 2;
    // Four pixels to a word, so 8 by 6 pixels are 12 words.
    const std::int64_t count = std::int64_t{width} * height / 4;
    // The picture needs two spare words for the header; without them it is left unchanged.
    if (count < 0 || count + header_words > std::ssize(picture)) return;
    // Runs backwards because each result lands two words further on in the same buffer, where a
    // forward loop would overwrite words not yet read.
    for (std::int64_t i = count - 1; i >= 0; --i) {
        const auto pixel = [word = picture[i]](int k) { return word / (1 << 4 * k) & 15; };
        // pixel(0) is the lowest four bits, so 0x1234 becomes 0x3412.
        picture[i + header_words] = pixel(1) << 12 | pixel(0) << 8 | pixel(3) << 4 | pixel(2);
    }
    // The header goes in last, since its two words held pixels until the loop had read them.
    picture[0] = width;
    picture[1] = height;
}

}  // namespace quendral
