/*
 * Draws pieces of a small three-layer map and compares picked tile numbers and page pixels with
 * expected ones. The fixture registers its maps with settilemap, which works on those objects and
 * not on copies, then paints 160 tiles on page 3 and cuts the tileset from it. Tests change tiles,
 * choose with setoutsidetile what lies beyond the map, and draw at a scroll position in pixels.
 */
#include "core/video/tile_layers.h"

#include "core/util/numbers.h"
#include "core/video/canvas.h"
#include "core/video/draw.h"

namespace quendral {
namespace {

// A map of 10x2 whose ground tile at (x, y) is x + 10 y. Tile t is all colour t + 1, but for a hole
// in its top left corner.
class TileLayers : public CanvasTest {
protected:
    TileLayers() {
        for (int i = 0; i < 20; ++i) tiles.bytes[i] = i;
        settilemap(tiles, passability);
        for (int tile = 0; tile < 160; ++tile) {
            fillrect(tile % 16 * 20, tile / 16 * 20, 20, 20, tile + 1, 3);
            // Has to follow the fill, which would otherwise paint over the hole.
            putpixel(tile % 16 * 20, tile / 16 * 20, 0, 3);
        }
        tileset = maketileframe(3);
    }
    void draw(int x, int y, int layer = 0, bool transparent = false) {
        drawmaplayer(x, y, layer, Overhead::Include, {tileset, {3, 120}}, page, transparent);
    }

    TileMap tiles{10, 2, 3, std::vector<std::uint8_t>(60)};
    TileMap passability{10, 2, 1, std::vector<std::uint8_t>(20)};
    SpriteFrame tileset;
};

TEST_F(TileLayers, PickingHonoursEdgesEmptyTilesAndOverheadBits) {
    writemaptile(3, 1, 2, 77);
    writepasstile(3, 1, 128);
    writepasstile(4, 1, 127);
    EXPECT_EQ(tiles.bytes[53], 77);
    // Tile 0 is a real tile on the ground layer but means empty on the upper ones. With no outside
    // tile the map repeats: (23, -1) becomes (3, 1), the overhead tile 13, and bit 128 alone makes
    // it overhead.
    const struct {
        int outside, x, y, layer;
        std::array<int, 3> expected;  // with overhead tiles, without them, and only them
    } cases[] = {
        {5, 0, 0, 0, {0, 0, none}},        {5, 0, 0, 1, {none, none, none}},
        {5, 3, 1, 0, {13, none, 13}},      {5, 3, 1, 2, {77, none, 77}},
        {5, 4, 1, 0, {14, 14, none}},      {5, -1, 0, 0, {5, 5, none}},
        {5, 3, 2, 1, {none, none, none}},  {none, -1, 0, 0, {9, 9, none}},
        {none, 23, -1, 0, {13, none, 13}}, {none, INT_MIN, INT_MAX, 0, {12, 12, none}},
    };
    for (const auto& [outside, x, y, layer, expected] : cases) {
        setoutsidetile(outside);
        const std::array picked{picktile(x, y, layer, Overhead::Include),
                                picktile(x, y, layer, Overhead::Skip),
                                picktile(x, y, layer, Overhead::Only)};
        EXPECT_EQ(picked, expected) << x << "," << y << " layer " << layer;
    }
}

TEST_F(TileLayers, AnimatedRangesFollowTheirOwnPatterns) {
    setoutsidetile(none);
    // Tiles 160 to 207 count from the first offset and 208 to 255 from the second, wrapping at
    // 160: 250 gives 120 + 42 - 160 = 2.
    for (const auto& [tile, shown] :
         {std::pair{159, 159}, {160, 3}, {207, 50}, {208, 120}, {250, 2}, {255, 7}}) {
        writemaptile(0, 0, 0, tile);
        draw(0, 0);
        EXPECT_EQ(at(5, 5), shown + 1) << tile;
    }
}

TEST_F(TileLayers, ScrollsInBothDirectionsAndCoversThePage) {
    setoutsidetile(30);
    draw(25, -5);
    // Page pixel (13, 4) is map pixel (38, -1), above the map, so colour 31 shows as v. One row
    // down, tile 1 ends at map column 39 and the dot is the hole of tile 2.
    EXPECT_EQ(art(13, 4, 4, 3), (Art{"vvvv", "22.3", "2233"}));
    EXPECT_EQ(at(319, 199), 31);
    EXPECT_EQ(workpage, page);
}

TEST_F(TileLayers, UpperLayersShowWhatIsBelowTheirHolesAndEmptyTiles) {
    writemaptile(1, 0, 1, 4);
    clearpage(page, 0, 199, 9);
    draw(0, 0, 1, true);
    EXPECT_EQ(art(19, 0, 3, 2), (Art{"995", "955"}));
}

TEST_F(TileLayers, MarginsClipWithoutMovingTheMap) {
    // Rows 21 to 200 - 177 - 1 = 22 are drawn. The later fill shows that the clip does not outlast
    // the draw.
    settilemap(tiles, passability, 21, 177);
    draw(0, 0);
    EXPECT_EQ(art(1, 20, 1, 4), (Art{".", "b", "b", "."}));
    fillrect(0, 0, 320, 200, 1, page);
    EXPECT_EQ(painted(), 64000);
}

TEST_F(TileLayers, TilesThatDoNotExistAreNotDrawn) {
    for (const int outside : {-7, 256, INT_MAX}) {
        setoutsidetile(outside);
        draw(INT_MIN, INT_MAX);
    }
    setoutsidetile(160);
    drawmaplayer(999, 0, 0, Overhead::Include, {tileset, {-500, 0}}, page, false);
    drawmaplayer(0, 0, 0, Overhead::Include, {SpriteFrame{}}, page, false);
    // An empty map that repeats must not lead to a division by its zero size.
    tiles = {};
    setoutsidetile(none);
    draw(0, 0);
    EXPECT_EQ(painted(), 0);
}

}  // namespace
}  // namespace quendral
