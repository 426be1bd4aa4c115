/*
 * Checks pages stored in planes, screenshots, and BMP pictures and palettes, by writing bytes and
 * looking at the page or by drawing and looking at the bytes. bmp() builds its input under one
 * fixed name, so each call replaces the file before it and a reader must run before the next call.
 * Picture rows in these BMP files go from the bottom up, so the first pixel bytes belong to the
 * lowest row.
 */
#include <filesystem>

#include "core/io/paths.h"
#include "core/video/bmp.h"
#include "core/video/canvas.h"
#include "core/video/draw.h"
#include "core/video/page_file.h"
#include "core/video/screenshot.h"

namespace quendral {
namespace {

using testing::ElementsAre;
using PageFiles = CanvasTest;
using Screenshots = CanvasTest;
using BmpFiles = CanvasTest;

TEST_F(PageFiles, PicturesAreStoredInFourPlanes) {
    putpixel(4, 0, 1, page);
    putpixel(1, 0, 2, page);
    putpixel(319, 199, 3, page);
    storepage("game.mxs", 1, page);
    Bytes expected(128000);
    // Plane x % 4 takes the pixel, at 80 bytes a row: (319, 199) is byte 15999 of plane 3, so
    // 64000 + 48000 + 15999 = 127999. Picture 0, never stored, is filled with zeros.
    expected[64000 + 1] = 1;
    expected[64000 + 16000] = 2;
    expected[127999] = 3;
    EXPECT_TRUE(read_bytes("game.mxs") == expected);

    loadpage("game.mxs", 1, 3);
    EXPECT_TRUE(videopage(3) == videopage(page));
    EXPECT_EQ(workpage, 3);
}

TEST_F(PageFiles, AMissingPictureIsBlankButAMissingFileChangesNothing) {
    // One byte short of two pictures, so picture 1 counts as missing and the page turns blank.
    write_bytes("game.til", Bytes(127999, 1));
    for (const int picture : {1, -1}) {
        clearpage(page, 0, 199, 5);
        loadpage("absent.til", 0, page);
        EXPECT_EQ(painted(), 64000);
        loadpage("game.til", picture, page);
        EXPECT_EQ(painted(), 0);
    }
    EXPECT_THAT(log_lines(),
                ElementsAre("loadpage: wanted page 1; game.til is only 127999 bytes",
                            "loadpage: wanted page -1; game.til is only 127999 bytes"));
}

TEST_F(Screenshots, HoldTheShownPageInTheMasterPalette) {
    gamefile = sandbox.path("game.rpg");
    masterpal[1] = {10, 20, 30, 40};
    putpixel(0, 199, 7, viewpage);
    putpixel(319, 0, 8, viewpage);
    takescreenshot();

    const Bytes file = read_bytes("game0000.bmp");
    // 54 bytes of headers, 1024 of palette and 64000 pixels. As signed words, sizes above 32767
    // read 65536 lower in the list below.
    ASSERT_EQ(file.size(), 65078u);
    std::vector<int> headers = read_words("game0000.bmp");
    headers.resize(27);
    EXPECT_EQ(
        headers,
        (std::vector{19778, 65078 - 65536, 0, 0,    0, 1078, 0, 40, 0, 320, 0, 200, 0, 1, 8, 0,
                     0,     64000 - 65536, 0, 2834, 0, 2834, 0, 0,  0, 0,   0}));
    EXPECT_THAT(Bytes(&file[58], &file[62]), ElementsAre(30, 20, 10, 0));
    EXPECT_EQ(file[1078], 7);
    EXPECT_EQ(file.back(), 8);

    ASSERT_TRUE(savepagebmp("plain.bmp", page, masterpal));
    EXPECT_EQ(read_words("plain.bmp")[23], 256);
    EXPECT_EQ(read_words("plain.bmp")[25], 256);
}

TEST_F(Screenshots, TakeTheFirstFreeNumberBesideAFolderGame) {
    std::filesystem::create_directories("a.b/game");
    // The slash at the end is dropped and the dot in a.b is not taken for an extension, so the
    // pictures land beside the folder, numbered 1 and 3 around those kept.
    gamefile = sandbox.path("a.b/game/");
    write_text("a.b/game0000.bmp", "kept");
    write_text("a.b/game0002.bmp", "kept");
    takescreenshot();
    takescreenshot();
    EXPECT_THAT(folder_names("a.b"), ElementsAre("game", "game0000.bmp", "game0001.bmp",
                                                 "game0002.bmp", "game0003.bmp"));
    EXPECT_EQ(read_text("a.b/game0002.bmp"), "kept");
}

// Writes a file whose pixels follow its palette, and answers its name.
std::string bmp(int depth, int width, int height, const Bytes& pixels, int compression = 0,
                const Bytes& palette = {}) {
    Bytes file{'B', 'M'};
    file.resize(54);
    const int pixels_offset = 54 + palette.size();
    // Each value takes four bytes, low one first. The depth field has two, so its upper zeros fall
    // on the compression at 30, which must be written after it.
    for (const auto& [offset, value] : {std::pair{10, pixels_offset},
                                        {18, width},
                                        {22, height},
                                        {28, depth},
                                        {30, compression}}) {
        for (int i = 0; i < 4; ++i) file[offset + i] = value >> 8 * i;
    }
    file.insert(file.end(), palette.begin(), palette.end());
    file.insert(file.end(), pixels.begin(), pixels.end());
    write_bytes("picture.bmp", file);
    return "picture.bmp";
}

TEST_F(BmpFiles, InfoComesOnlyFromBmpFiles) {
    const BmpInfo info = readbmpinfo(bmp(4, 70000, 3, {}, 2)).value();
    EXPECT_THAT((std::array{info.depth, info.width, info.height, info.compression}),
                ElementsAre(4, 70000, 3, 2));
    write_text("text.bmp", std::string(100, 'B'));
    EXPECT_FALSE(readbmpinfo("text.bmp"));
    EXPECT_FALSE(readbmpinfo("absent.bmp"));
}

TEST_F(BmpFiles, LargePicturesGiveTheirTopLeft) {
    // 322 pixels are padded to 324 bytes. File row 201 is the top one, and picture row 199 is file
    // row 201 - 199 = 2.
    Bytes rows(324 * 202, 9);
    rows[324 * 201] = 1;
    rows[324 * 2 + 319] = 2;
    loadbmp(masterpal, bmp(8, 322, 202, rows, 0, Bytes(1024)), page);
    EXPECT_EQ(art(0, 0, 2, 2), (Art{"19", "99"}));
    EXPECT_EQ(art(318, 198, 2, 2), (Art{"99", "92"}));
}

TEST_F(BmpFiles, TrueColoursBecomeTheNearestEntries) {
    const MasterPalette palette{{{}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}}};
    // Pixels are blue, green, red, and two bytes of 77 pad each row from 6 to 8; the first row
    // here is the lower one.
    const Bytes rows{0, 0, 200, 0, 200, 0, 77, 77, 200, 0, 0, 9, 9, 250, 77, 77};
    loadbmp(palette, bmp(24, 2, 2, rows), page);
    EXPECT_EQ(take(3, 2), (Art{"31.", "12."}));
}

TEST_F(BmpFiles, FourBitPicturesArePlacedAndCut) {
    const std::string plain = bmp(4, 3, 2, {0x45, 0x6F, 0xFF, 0xFF, 0x12, 0x3F, 0xFF, 0xFF});
    loadbmp4(plain, 1, 1, page);
    EXPECT_EQ(take(5, 3), (Art{".....", ".123.", ".456."}));
    loadbmp4(plain, 318, 199, page);
    EXPECT_EQ(art(318, 199, 2, 1), Art{"12"});
    EXPECT_EQ(painted(), 2);

    const Bytes coded{9, 0x12, 0,    0,                  // a run beyond the width; next line
                      0, 5,    0x34, 0x56, 0x70, 0,      // five pixels and padding
                      1, 0x80, 0,    0,                  // one more; next line
                      0, 2,    2,    1,                  // two right and one up
                      1, 0x90, 0,    1,    3,    0xFF};  // nothing counts after the end
    loadbmp4(bmp(4, 6, 4, coded, 2), 0, 0, page);
    EXPECT_EQ(take(7, 4), (Art{"..9....", ".......", "345678.", "121212."}));
}

TEST_F(BmpFiles, UnsupportedKindsAndImpossibleSizesDrawNothing) {
    const Bytes ones(64, 0x11);
    loadbmp(masterpal, bmp(4, 2, 2, ones), page);
    loadbmp(masterpal, bmp(8, 2, 2, ones, 1), page);
    loadbmp4(bmp(8, 2, 2, ones), 0, 0, page);
    loadbmp4(bmp(4, 2, 2, ones, 1), 0, 0, page);
    loadbmp4(bmp(4, 2, 2, ones), INT_MIN, -1, page);
    for (const int width : extremes) {
        for (const int height : {INT_MIN, -1, 0, INT_MAX}) {
            loadbmp(masterpal, bmp(24, width, height, ones), page);
            loadbmp4(bmp(4, width, height, ones), 0, 0, page);
            loadbmp4(bmp(4, width, height, ones, 2), 0, 0, page);
        }
    }
    // The skip leads 255 lines up, out of a picture of two, so the run has no place. The last code
    // announces 200 pixels with one byte left.
    loadbmp4(bmp(4, 2, 2, {0, 2, 0, 255, 2, 0x11, 0, 200, 0x11}, 2), 0, 0, page);
    // Nothing clears the page in between, so this one count covers all the calls above.
    EXPECT_EQ(painted(), 0);
}

TEST_F(BmpFiles, PalettesComeFromSwatchesOrFromTheColourTable) {
    MasterPalette palette{};
    Bytes swatch(16 * 48);
    swatch[15 * 48 + 3] = 5;  // the blue of the top row's second pixel
    swatch[47] = 6;           // the red of the bottom row's last
    loadbmppalette(bmp(24, 16, 15, swatch), palette);
    EXPECT_EQ(palette, MasterPalette{});
    loadbmppalette(bmp(24, 16, 16, swatch), palette);
    EXPECT_EQ(palette[1].blue, 5);
    EXPECT_EQ(palette[255].red, 6);

    EXPECT_EQ(readbmppalette("absent.bmp", palette), 0);
    EXPECT_EQ(readbmppalette(bmp(24, 16, 16, swatch), palette), 24);
    EXPECT_EQ(palette[1].blue, 5);
    Bytes table(64);
    table[60] = 3;
    EXPECT_EQ(readbmppalette(bmp(4, 8, 1, Bytes(4, 1), 0, table), palette), 4);
    EXPECT_EQ(palette[15], (PaletteEntry{0, 0, 3}));
    EXPECT_EQ(palette[16], PaletteEntry{});
}

TEST_F(BmpFiles, ConvertedPalettesArePackedByDepth) {
    MasterPalette master{};
    Bytes table(1024);
    for (int i = 0; i < 256; ++i) {
        master[i].blue = i;
        // The blues run against the master's, so entry i of the file matches 255 - i.
        table[4 * i] = 255 - i;
    }
    const auto converted = [&](int depth, int start) {
        std::vector<int> words(4, 0x1111);
        convertbmppalette(bmp(depth, 1, 1, {}, 0, table), master, words, start);
        return words;
    };
    // At depth 4 two results share a word, low byte first, so 255 and 254 make 0xFEFF. Start 1
    // begins in the high byte of word 1 and keeps its low byte; at depth 8 each result takes a
    // word.
    EXPECT_THAT(converted(4, 2), ElementsAre(0x1111, 0x1111, 0xFEFF, 0xFCFD));
    EXPECT_THAT(converted(4, 1), ElementsAre(0x1111, 0xFF11, 0xFDFE, 0xFBFC));
    EXPECT_THAT(converted(8, 1), ElementsAre(0x1111, 255, 254, 253));
}

}  // namespace
}  // namespace quendral
