/*
 * Checks how sprites are drawn, copied, dissolved and cached by comparing pixels with pictures
 * written as rows of text. frame_of turns such rows into a frame, a drawing call puts it on the
 * page, and take or art hands the pixels back as text. The expectations count on take leaving the
 * page blank, while art leaves it as it is. SpriteCaches adds a sandbox game with picture and
 * palette lumps. The clip rectangle, the caches and the random generator outlive a single call, so
 * the steps inside a test depend on their order.
 */
#include "core/io/paths.h"
#include "core/util/random.h"
#include "core/video/canvas.h"
#include "core/video/draw.h"
#include "core/video/sprite_array.h"
#include "core/video/sprite_cache.h"

namespace quendral {
namespace {

using testing::ElementsAre;

// Colour 0 shows as "a", 1 as "b" and so on.
constexpr Palette16 letters{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};

// Needs at least one row, and rows of equal length, since the width comes from the first. A dot
// becomes colour 0 with mask 255, a hole; a digit becomes its colour with mask 0, which is solid.
SpriteFrame frame_of(const Art& rows) {
    SpriteFrame frame{static_cast<int>(rows[0].size()), static_cast<int>(rows.size())};
    for (const std::string& row : rows) {
        for (const char pixel : row) {
            frame.image.push_back(pixel == '.' ? 0 : pixel - '0');
            frame.mask.push_back(pixel == '.' ? 255 : 0);
        }
    }
    return frame;
}

class Sprites : public CanvasTest {
protected:
    static Art look(const SpriteFrame& frame) {
        drawframe(frame, nullptr, 0, 0, 1, true, page);
        return take(frame.width, frame.height);
    }
};

// 23 pixels wide, so that a row is drawn sixteen, four and one at a time.
TEST_F(Sprites, MaskPaletteAndTransparencyCombine) {
    const struct {
        bool mask;
        const Palette16* palette;
        bool transparent;
        // Zero draws like 1 and a negative scale draws nothing. Scale 2 starts 1, 1, hole, hole,
        // 2, 2 and is cut at the 23 pixels read back.
        int scale;
        std::string expected;
    } cases[] = {
        {true, nullptr, true, 1, "19234956788919293456978"},
        {true, nullptr, false, 1, "1.234.56788.1.2.3456.78"},
        {false, nullptr, true, 0, "1.234.56788.1.2.3456.78"},
        {true, &letters, false, 1, "b9cde9fghii9b9c9defg9hi"},
        {false, &letters, true, 1, "bacdeafghiiabacadefgahi"},
        {true, &letters, true, 2, "bb99ccddee99ffgghhiiii9"},
        {true, &letters, false, 2, "bbaaccddeeaaffgghhiiiia"},
        {false, nullptr, true, 3, "111...222333444...55566"},
        {true, nullptr, true, -2, "99999999999999999999999"},
    };
    for (const auto& [mask, palette, transparent, scale, expected] : cases) {
        SpriteFrame frame = frame_of({"1.234.56788.1.2.3456.78"});
        if (!mask) frame.mask.clear();
        // The frame has no colour 9, so a 9 in the result is a pixel left alone and a dot is
        // colour 0 drawn over it. With an empty mask even transparent drawing paints the zeros.
        clearpage(page, 0, 199, 9);
        drawframe(frame, palette, 0, 0, scale, transparent, -1);
        EXPECT_EQ(take(23, 1)[0], expected);
    }
}

TEST_F(Sprites, ClippingLeavesTheRestInItsTruePlace) {
    const SpriteFrame frame = frame_of({"1234", "5678", "8765", "4321"});
    setcliprect({1, 1, 2, 2});
    drawframe(frame, nullptr, -1, 0, 1, true, page);
    EXPECT_EQ(take(4, 4), (Art{"....", ".78.", ".65.", "...."}));
    // At scale 2 page pixel (1, 1) comes from frame pixel ((1 + 4) / 2, (1 + 1) / 2) = (2, 1), the
    // 7, and page row 2 falls on the same frame row.
    drawframe(frame, nullptr, -4, -1, 2, true, page);
    EXPECT_EQ(take(4, 4), (Art{"....", ".78.", ".78.", "...."}));

    setcliprect();
    drawframe(frame, &letters, 318, 198, 1, true, page);
    EXPECT_EQ(art(318, 198, 2, 2), (Art{"bc", "fg"}));
    EXPECT_EQ(painted(), 4);
}

TEST_F(Sprites, NoPlaceScaleOrBrokenFrameReachesOutsideThePage) {
    const SpriteFrame frame = frame_of({"11", "11"});
    for (const int place : extremes) {
        for (const int scale : extremes) {
            const long end = place + 2L * (scale == 0 ? 1 : scale);
            const auto covered = [&](long size) {
                return std::max(0L, std::min(size, end) - std::max(0, place));
            };
            clearpage(page);
            drawframe(frame, &letters, place, place, scale, true, page);
            EXPECT_EQ(painted(), covered(320) * covered(200)) << place << " " << scale;
        }
    }
    clearpage(page);
    // This frame claims 2500 pixels but holds two, and has to be skipped without a log line; the
    // null frame below logs one.
    drawframe({50, 50, {1, 1}}, nullptr, 0, 0, 1, true, page);
    drawframescaled(nullptr, nullptr, 0, 0, 2, true, page);
    EXPECT_EQ(painted(), 0);
    EXPECT_THAT(log_lines(), ElementsAre("trying to draw null sprite"));
}

TEST_F(Sprites, CopiesCarryTheirMasks) {
    const SpriteFrame frame = frame_of({"12.", "345"});
    EXPECT_EQ(look(flipframex(frame)), (Art{".21", "543"}));
    EXPECT_EQ(look(flipframey(frame)), (Art{"345", "12."}));
    EXPECT_THAT(duplicateframe(frame, true).mask, ElementsAre(0, 0, 0, 0, 0, 0));

    putpixel(319, 0, 7, page);
    const SpriteFrame grabbed = grabframeimage(page, 318, 0, 3, 1);
    EXPECT_THAT(grabbed.image, ElementsAre(0, 7, 0));
    EXPECT_THAT(grabbed.mask, ElementsAre(255, 0, 255));
}

TEST_F(Sprites, DissolvesAdvanceByStyle) {
    const SpriteFrame frame = frame_of({"1111", "2222", "3333", "4444"});
    const Art gone(4, "....");
    // For this 4x4 frame over 8 ticks the wipe removes pixels whose x + y is at most the tick: at
    // tick 2 the rows lose 3, 2, 1 and 0. Sink moves the picture down by 4 * tick / 8 rows, so
    // tick 3 gives 1.5, rounded to 2.
    const struct {
        Dissolve style;
        int tick;
        Art expected;
    } cases[] = {
        {Dissolve::Checkerboard, 2, {".1..", "2.22", "3333", "4444"}},
        {Dissolve::Checkerboard, 4, {".1..", "2.22", ".3..", "4.44"}},
        {Dissolve::Checkerboard, 5, {"....", "2.22", ".3..", "4.44"}},
        {Dissolve::Checkerboard, 8, gone},
        {Dissolve::DiagonalWipe, 0, {".111", "2222", "3333", "4444"}},
        {Dissolve::DiagonalWipe, 2, {"...1", "..22", ".333", "4444"}},
        {Dissolve::DiagonalWipe, 8, gone},
        {Dissolve::Sink, 1, {"1111", "2222", "3333", "4444"}},  // half a row rounds to even
        {Dissolve::Sink, 3, {"....", "....", "1111", "2222"}},
        {Dissolve::Sink, -3, {"1111", "2222", "3333", "4444"}},
        {static_cast<Dissolve>(4), 8, {"1111", "2222", "3333", "4444"}},
    };
    for (const auto& [style, tick, expected] : cases) {
        EXPECT_EQ(look(dissolveframe(frame, 8, tick, style)), expected) << tick;
    }

    for (const Dissolve style : enumerators<Dissolve, 4>()) {
        // A tick far beyond the length must not overflow when it is scaled, and below, a length of
        // 0 has to count as already over.
        EXPECT_EQ(look(dissolveframe(frame, 1, INT_MAX, style)), gone);
        EXPECT_EQ(look(dissolveframe(frame, 0, 0, style)), look(dissolveframe(frame, 8, 8, style)));
    }
}

TEST_F(Sprites, RandomDissolveOnlyAddsHolesAndLeavesTheGamesGeneratorAlone) {
    // The first number after seeding is noted and the seed set again; a dissolve that drew from
    // this generator would shift the number compared at the end.
    seedrandom(77);
    const long double next = rnd();
    seedrandom(77);

    const SpriteFrame frame = frame_of(Art(20, std::string(20, '1')));
    const SpriteFrame early = dissolveframe(frame, 20, 1, Dissolve::RandomPixels);
    const SpriteFrame late = dissolveframe(frame, 20, 10, Dissolve::RandomPixels);
    EXPECT_EQ(std::ranges::count(early.mask, 255), 20);
    EXPECT_GT(std::ranges::count(late.mask, 255), 100);
    // Comparing with <= means that each 255 in the early mask is also 255 in the late one, so
    // separate calls have to open the same holes first.
    EXPECT_TRUE(std::ranges::equal(early.mask, late.mask, std::less_equal()));
    EXPECT_EQ(rnd(), next);
}

TEST_F(Sprites, ArraysDrawColumnByColumn) {
    // The low byte comes first, and the high half of each byte before the low half: 1, 2, 3, 0.
    // They fill column 0 and then column 1, so the top row is 1, 3.
    const SpriteArray sprite = spritearrayfromwords(std::array{0x3012}, 2, 2);
    drawspritearray(sprite, letters, 0, 0, page);
    EXPECT_EQ(take(2, 2), (Art{"bd", "c."}));
    drawspritearray(sprite, letters, 0, 0, page, false);
    EXPECT_EQ(take(2, 2), (Art{"bd", "ca"}));
    drawspritearrayflipped(sprite, letters, 0, 0, page);
    EXPECT_EQ(take(2, 2), (Art{"db", ".c"}));
    drawspritearray2x(sprite, letters, 0, 0, page);
    EXPECT_EQ(take(4, 4), (Art{"bbdd", "bbdd", "cc..", "cc.."}));
}

TEST_F(Sprites, ArrayBytesRunOnThroughThePageButNotOutOfIt) {
    drawframe(frame_of({"147", "258", "369"}), nullptr, 5, 5, 1, true, page);
    // A sprite array keeps four bits per pixel, so 0xF1 is grabbed as 1. Nine pixels fill four and
    // a half bytes, and the last half stays 0.
    putpixel(5, 5, 0xF1, page);
    const SpriteArray sprite = grabspritearray(5, 5, 3, 3, page);
    EXPECT_THAT(sprite.bytes, ElementsAre(0x12, 0x34, 0x56, 0x78, 0x90));

    putspritebytes(sprite, 318, 0, page);
    EXPECT_EQ(at(0, 1), 0x56);
    EXPECT_EQ(getspritebytes(318, 0, 3, 3, page).bytes, sprite.bytes);

    // Two bytes fit before the end of the page here. Starting at -3, the first three bytes fall
    // before the page and the last two land at columns 0 and 1.
    putspritebytes(sprite, 318, 199, page);
    putspritebytes(sprite, -3, 0, page);
    EXPECT_THAT(getspritebytes(318, 199, 3, 3, page).bytes, ElementsAre(0x12, 0x34, 0, 0, 0));
    EXPECT_THAT(getspritebytes(-3, 0, 3, 3, page).bytes, ElementsAre(0, 0, 0, 0x78, 0x90));
    EXPECT_THAT(getspritebytes(0, INT_MAX, 2, 2, page).bytes, ElementsAre(0, 0));
    EXPECT_TRUE(getspritebytes(0, 0, INT_MAX, INT_MAX, page).bytes.empty());
}

class SpriteCaches : public Sprites {
protected:
    SpriteCaches() {
        playdir = sandbox.path();
        lumpprefix = sandbox.path("game");
        initspritecaches();
        // A record holds 8 frames of 200 bytes, each 20x20 at two pixels a byte. A column takes 10
        // bytes, so the second byte set below is the top of column 1: frame 1 starts with 2 over
        // 1, then 0 over 3.
        Bytes walkers(2 * 1600);
        walkers[1600 + 200] = 0x21;  // record 1, frame 1
        walkers[1600 + 200 + 10] = 0x03;
        write_bytes("game.pt4", walkers);
        write_palettes(100);
    }

    // Colour c of palette n is n + c.
    static void write_palettes(int count) {
        // The third byte is the number of the last palette, not the count. Palettes start at byte
        // 16 and take 16 bytes each.
        Bytes lump{0x5C, 0x11, static_cast<std::uint8_t>(count - 1)};
        lump.resize(16);
        for (int i = 0; i < 16 * count; ++i) lump.push_back(i / 16 + i % 16);
        write_bytes("game.pal", lump);
    }
    static PaletteRef palette(int number, int picture = 7) {
        return fetchpalette16(lumpfile(".pal"), number, SpriteType::Walker, picture);
    }
};

TEST_F(SpriteCaches, PicturesComeFromTheirLumpWithTheirDefaultPalette) {
    // Word n is the default palette of walker picture n, used when the palette asked for is -1.
    // Picture 1 gets palette 4, so its colour 2 shows as 4 + 2 = 6.
    write_words("defpal4.bin", {0, 4});
    const Sprite sprite = fetchsprite(SpriteType::Walker, 1, -1);
    for (const int frame : {-1, 0, 1, 8}) drawsprite(sprite, frame, 0, 0, page);
    EXPECT_EQ(painted(), 3);
    EXPECT_EQ(take(2, 2), (Art{"6.", "57"}));
    EXPECT_EQ(findcachedpalette("game.pal#4:1"), sprite.palette);
    // Asked for by number, the same palette is a separate entry whose key ends in 0, although
    // picture 7 is passed.
    EXPECT_NE(palette(4), sprite.palette);
    EXPECT_NE(findcachedpalette("game.pal#4:0"), nullptr);

    for (const int absent : {-1, 2, INT_MAX}) {
        drawsprite(fetchsprite(SpriteType::Walker, absent, 1), 1, 0, 0, page);
    }
    EXPECT_EQ(painted(), 0);
    EXPECT_EQ(fetchspriteset(SpriteType::Hero, 0), nullptr);
}

TEST_F(SpriteCaches, ASetIsSharedUntilItsLastRelease) {
    SpriteSetRef first = fetchspriteset(SpriteType::Walker, 1);
    // The key is the file name without its folder, plus the record, so this finds the cached set
    // although the folder and the frame sizes differ.
    SpriteSetRef second = fetchspriteset("elsewhere/game.pt4", 1, 2, 4, 4);
    EXPECT_EQ(first, second);
    releasespriteset(first);
    EXPECT_EQ(findcachedsprite("game.pt4#1"), second);
    releasespriteset(second);
    EXPECT_EQ(findcachedsprite("game.pt4#1"), nullptr);
}

TEST_F(SpriteCaches, FlushReportsAndForgetsWhatIsStillHeld) {
    const SpriteSetRef held = fetchspriteset(SpriteType::Walker, 1);
    const SpriteSetRef again = addrefframe(held);
    fetchspriteset(SpriteType::Walker, 0);
    flushspritecache();
    EXPECT_THAT(log_lines(), ElementsAre("warning: leaked sprite: game.pt4#1 with 2 references"));
    EXPECT_NE(fetchspriteset(SpriteType::Walker, 1), again);
}

TEST_F(SpriteCaches, PaletteLumpsComeInTwoLayouts) {
    write_palettes(3);
    EXPECT_EQ(palette(2)->back(), 17);
    EXPECT_EQ(palette(3), nullptr);

    // The older layout has 7 bytes of header and then 16 per palette, here two palettes. A number
    // beyond the file gives zeros, where the newer layout gives null.
    Bytes old(7 + 32);
    old[7 + 16] = 99;
    write_bytes("game.pal", old);
    EXPECT_EQ(palette(1)->front(), 99);
    EXPECT_EQ(*palette(INT_MAX), Palette16{});
    EXPECT_EQ(palette(2)->back(), 17) << "released, but still cached";
    clearpalettecache();
    EXPECT_EQ(palette(2)->back(), 0);
}

TEST_F(SpriteCaches, AFullPaletteCacheEvictsTheLastReleasedOrElseGrows) {
    std::vector<PaletteRef> held;
    for (int number = 0; number < 51; ++number) held.push_back(palette(number));
    // Palettes 10 and 20 are free when 51 arrives; 20 was released last and makes way. Taking 10
    // back leaves nothing to evict, so 52 makes the cache grow.
    releasepalette16(held[10]);
    releasepalette16(held[20]);
    held.push_back(palette(51));
    EXPECT_EQ(findcachedpalette("game.pal#20:0"), nullptr);
    held[10] = findcachedpalette("game.pal#10:0");
    EXPECT_NE(held[10], nullptr);

    // Each of these is dropped at once. When 72 comes the cache is full again, and 71, the last
    // one dropped, goes while 70 stays.
    for (int number = 52; number < 72; ++number) palette(number);
    EXPECT_NE(findcachedpalette("game.pal#71:0"), nullptr);
    palette(72);
    EXPECT_EQ(findcachedpalette("game.pal#71:0"), nullptr);
    EXPECT_NE(findcachedpalette("game.pal#70:0"), nullptr);
}

}  // namespace
}  // namespace quendral
