/*
 * Pins down how word arrays, record files and BSAVE files are laid out, byte by byte. Tests put
 * raw bytes or 16-bit words in a file or array, run load and store calls, and compare the array,
 * the file or the log with exact values. Many of them are sequences: a later call depends on the
 * file position, the bound transfer buffer or the contents that an earlier call left behind, so
 * their statements can't be reordered freely.
 */
#include "core/io/records.h"

#include <climits>

#include <gmock/gmock.h>

#include "core/io/bsave.h"
#include "core/video/pages.h"
#include "core/video/sprite_array.h"
#include "support/driver.h"
#include "support/sandbox.h"

namespace quendral {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Records : public testing::Test {
    Sandbox sandbox;
};

TEST_F(Records, BitsLieSixteenToAWord) {
    std::vector<int> words = {0, 1, 0, 0, 8};
    // Bit b counted from word w lies in word w + b / 16 at bit b % 16. Bit 17 from word 0 is bit 1
    // of word 1, which turns 1 into 3; the next call clears bit 0 and leaves 2.
    setbit(words, 0, 17, true);
    setbit(words, 1, 0, false);
    setbit(words, 1, 31, true);
    EXPECT_THAT(words, ElementsAre(0, 2, 0x8000, 0, 8));
    EXPECT_TRUE(readbit(words, 2, 35));
    EXPECT_FALSE(readbit(words, 2, 34));
}

TEST_F(Records, BitsOutsideTheArrayAreLoggedAndSkipped) {
    std::vector<int> words(4, -1);
    EXPECT_FALSE(readbit(words, 0, 64));
    setbit(words, 3, 16, true);
    EXPECT_THAT(log_lines(), ElementsAre("readbit overflow: ub 3, w 0, b 64",
                                         "setbit overflow: ub 3, w 3, b 16, v 1"));
    EXPECT_FALSE(readbit(words, 0, -1));
    EXPECT_FALSE(readbit(words, -1, 0));
    // The word index plus INT_MAX / 16 doesn't fit in a 32-bit int, so the bounds check must not
    // be fooled by a wrapped sum.
    EXPECT_FALSE(readbit(words, INT_MAX, INT_MAX));
}

TEST_F(Records, TextIsPackedTwoCharactersToAWord) {
    std::vector<int> words(4, 0x1111);
    // Offsets count bytes, low half of a word first. Offset 1 is the high half of word 0, whose
    // low 0x11 survives; z at offset 4 is the low half of word 2, whose high half becomes 0.
    writebufstring("ab\xFFz", words, 1);
    EXPECT_THAT(words, ElementsAre(0x6111, 0xFF62 - 0x10000, 'z', 0x1111));
    EXPECT_EQ(readbufstring(words, 1, 4), "ab\xFFz");
    // Offset 7 is the last byte of the four words, so y and z are dropped.
    writebufstring("xyz", words, 7);
    EXPECT_EQ(readbufstring(words, 7, INT_MAX), "x");
    EXPECT_EQ(readbufstring(words, -1, 2), "");
}

TEST_F(Records, OldPictureGainsAHeaderAndSwapsItsBytes) {
    std::vector<int> picture = {0x1234, 0x56AB, 0, 0};
    // The pixel words move up by two to make room for width and height, so the array needs two
    // spare words at its end.
    convertspritearray(picture, 4, 2);
    EXPECT_THAT(picture, ElementsAre(4, 2, 0x3412, 0xAB56));
}

TEST_F(Records, OnlyWholeRecordsAreLoaded) {
    write_bytes("r", {1, 0, 2, 0, 0xFF, 0xFF, 0, 0x80, 5, 0, 6});
    File file = File::open_read("r");
    std::vector<int> words = {7, 7, 7};
    EXPECT_TRUE(loadrecord(words, file, 2, 0));
    EXPECT_THAT(words, ElementsAre(1, 2, 7));
    EXPECT_TRUE(loadrecord(words, file, 2, current_position));
    // Record 2 starts at byte 8 and has 3 of its 4 bytes. A refused load leaves the array as it
    // was, still holding record 1.
    for (const int n : {2, -2, INT_MAX}) EXPECT_FALSE(loadrecord(words, file, 2, n)) << n;
    EXPECT_THAT(words, ElementsAre(-1, -32768, 7));
    // Here the size is in bytes, and a cut record is accepted: the missing high byte after 6 reads
    // as 0.
    EXPECT_THAT(readrecord("r", 4, 2), ElementsAre(5, 6));
    EXPECT_THAT(readrecord("r", 4, -1), ElementsAre(0, 0));
    EXPECT_THAT(log_lines(), IsEmpty());
}

TEST_F(Records, MissingFileAndSmallArrayAreLogged) {
    write_words("r", {1, 2, 3});
    std::vector<int> words = {7, 7};
    EXPECT_TRUE(loadrecordfile(words, "r", 3, current_position));
    EXPECT_THAT(words, ElementsAre(1, 2));
    // Unlike a refused loadrecord, a missing file zeroes the array. It is reported before the size
    // is compared, hence no second complaint about 3 ints.
    EXPECT_FALSE(loadrecordfile(words, "gone", 3, 4));
    EXPECT_THAT(words, ElementsAre(0, 0));
    EXPECT_THAT(log_lines(), ElementsAre("loadrecord: 3 ints will not fit in 2 element array",
                                         "File not found loading record 4 from gone"));
}

TEST_F(Records, SavingKeepsTheOtherRecords) {
    // Record 2 starts at word 4, and the gap before it is filled with zeros. The third value lies
    // beyond the record size and is dropped, and 0x12345 keeps its low 16 bits.
    saverecordfile(std::vector{-1, 0x12345, 9}, "r", 2, 2);
    saverecordfile(std::vector{3}, "r", 2, 1);
    saverecordfile(std::vector{8, 8}, "r", 2, none);
    EXPECT_THAT(read_words("r"), ElementsAre(0, 0, 3, 0, -1, 0x2345));
}

TEST_F(Records, TransferBufferMovesOddSizedRecords) {
    write_bytes("r", {9, 9, 9, 1, 0x80, 0xF0, 4});
    std::vector<int> words = {-1, -1, -1};
    // The buffer stays bound to this vector, so later calls name just a file and a record. The
    // size is in bytes: 3 bytes fill word 0 and the low half of word 1, whose high half is
    // cleared.
    setrecordbuf(words, 3);
    loadrecordbuf("r", 1);
    loadrecordbuf("gone", 0);
    EXPECT_THAT(words, ElementsAre(-32767, 0xF0, -1));
    storerecordbuf("r", 0);
    EXPECT_THAT(read_bytes("r"), ElementsAre(1, 0x80, 0xF0, 1, 0x80, 0xF0, 4));
    // Record 2 has a single byte left in the file; the other two load as 0.
    loadrecordbuf("r", 2);
    EXPECT_THAT(words, ElementsAre(4, 0, -1));
}

TEST_F(Records, TransferBufferStaysInsideThePage) {
    opengraphics();
    Bytes records(800, 1);
    std::fill(records.begin() + 400, records.end(), 2);
    write_bytes("r", records);
    setrecordbuf({}, 400, 2);
    EXPECT_EQ(workpage, 2);
    // A 400-byte record covers row 5 and 80 pixels of row 6. From row 199 just 320 bytes fit, and
    // rows 200 and -1 lie off the page, so nothing is drawn.
    for (const int row : {5, 199, 200, -1}) loadrecordbuf("r", 1, row);
    VideoPage expected{};
    std::fill_n(&expected[5 * 320], 400, 2);
    std::fill_n(&expected[199 * 320], 320, 2);
    EXPECT_TRUE(videopage(2) == expected);
    storerecordbuf("r", 0, 5);
    EXPECT_EQ(read_bytes("r"), Bytes(800, 2));
    closegraphics();
}

TEST_F(Records, FieldPositionsCountFromOne) {
    File file = File::create("r");
    writeshort(file, 2, -2);
    // Position 0 continues where the last access ended, here at the fourth byte, while a negative
    // position writes nothing.
    writebyte(file, 0, 0x185);
    writeshort(file, -2, 1);
    writeshortfile("r", 1, 0xFE07);
    EXPECT_THAT(read_bytes("r"), ElementsAre(7, 0xFE, 0xFF, 0x85));
    EXPECT_EQ(readshort(file, 2), -2);
    EXPECT_EQ(readshort(file, -2), 0);
    // The refused read before this one has not moved the file, so the byte after the short at
    // position 2 follows.
    EXPECT_EQ(readbyte(file), 0x85);
    EXPECT_EQ(readshortfile("r", 4), 0x85);
    EXPECT_EQ(readshortfile("r", 5), 0);
}

TEST_F(Records, TextFieldsAlwaysTakeAllTheirSlots) {
    File file = File::create("r");
    writestring16(file, 3, "a\xE9");
    writestring8(file, 2, "xyz");
    EXPECT_THAT(read_bytes("r"), ElementsAre(2, 0, 'a', 0, 0xE9, 0, 0, 0, 2, 0, 'x', 'y'));

    write_words("r", {-1, 'a', 'b', 99, 'c', 0x100 + 'd', 1, 'e' + ('f' << 8), 42});
    file = File::open_read("r");
    // A length of -1 gives an empty text but still consumes both slots. The next length, 99, is
    // cut to the 2 slots, and 0x100 + 'd' yields its low byte.
    EXPECT_EQ(readstring16(file, 2), "");
    EXPECT_EQ(readstring16(file, 2), "cd");
    EXPECT_EQ(readstring8(file, 2), "e");
    EXPECT_EQ(readshort(file), 42);
}

TEST_F(Records, BsaveIsAHeaderAndWords) {
    const std::vector words = {1, -1, 0x1234, 0x5678};
    EXPECT_TRUE(storebsave("b", words, 7));
    EXPECT_THAT(read_bytes("b"),
                ElementsAre(0xFD, 0x99, 0x99, 0, 0, 7, 0, 1, 0, 0xFF, 0xFF, 0x34, 0x12, 0x78));
    EXPECT_TRUE(storebsave("b", std::vector{0x0203}, 5));
    EXPECT_THAT(read_bytes("b"), ElementsAre(0xFD, 0x99, 0x99, 0, 0, 5, 0, 3, 2, 0, 0, 3));
    EXPECT_FALSE(storebsave("nowhere/b", words, 8));
}

TEST_F(Records, BsaveLengthDecidesHowManyWordsLoad) {
    // The word counts fit a last index of length / 2 - 1 with halves rounded to even: 5 gives 1.5,
    // so index 2, and 7 gives 2.5, also index 2. Length 100 stops at the end of the file, and
    // 0x8000 counts as negative and loads nothing.
    const std::pair<int, std::vector<int>> cases[] = {{4, {1, -1, 9, 9, 9}},
                                                      {5, {1, -1, 3, 9, 9}},
                                                      {7, {1, -1, 3, 9, 9}},
                                                      {100, {1, -1, 3, 4, 9}},
                                                      {0x8000, {9, 9, 9, 9, 9}}};
    for (const auto& [length, expected] : cases) {
        write_words("b", {0, 0, length, 1, -1, 3, 4});
        write_text("b", "\xFD" + read_text("b"));
        std::vector<int> words(5, 9);
        EXPECT_TRUE(loadbsave("b", words, "unused"));
        EXPECT_EQ(words, expected) << length;
    }
}

TEST_F(Records, ForeignBsaveLoadsAfterTheErrorScreenButAMissingOneDoesNot) {
    opengraphics();
    write_bytes("foreign", {0xFC, 0, 0, 0, 0, 2, 0, 5, 0});
    for (const auto& [name, word] : {std::pair{"foreign", 5}, std::pair{"missing", 9}}) {
        std::vector<int> words = {9};
        Driver driver([&, path = name] { loadbsave(path, words, path); });
        // The load is held up while the error screen waits, so the array must still be untouched.
        driver.step(2);
        EXPECT_THAT(words, ElementsAre(9));
        driver.tap(Key::Enter);
        EXPECT_TRUE(driver.finished());
        EXPECT_THAT(words, ElementsAre(word));
    }
    EXPECT_THAT(log_lines(), ElementsAre("fatal error:foreign", "fatal error:missing"));
    closegraphics();
}

}  // namespace
}  // namespace quendral
