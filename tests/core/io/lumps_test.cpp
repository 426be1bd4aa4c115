/*
 * Builds lump archives byte by byte as strings, unpacks them and compares the files, their
 * contents and the log. lump() makes one well-formed entry, and damaged ones are written out by
 * hand. The fixture's unpack() clears the output folder and the log on each call, so a test can
 * try many archives in turn. The last test checks the wildcard matching alone.
 */
#include "core/io/lumps.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "support/sandbox.h"

namespace quendral {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// For data shorter than 256 bytes.
std::string lump(const std::string& name, const std::string& data) {
    // The first zero ends the name. The size follows as two words, high word first, each with its
    // low byte first, so "b" with four bytes of data starts b 0 0 0 4 0.
    return name + "\0\0\0"s + static_cast<char>(data.size()) + '\0' + data;
}

class Lumps : public testing::Test {
protected:
    // The names of the files that come out.
    static std::vector<std::string> unpack(const std::string& archive, const char* filter = "") {
        std::filesystem::remove_all("out");
        std::filesystem::create_directory("out");
        clear_log();
        write_text("game.rpg", archive);
        unlumpfile("game.rpg", filter, "out");
        return folder_names("out");
    }

private:
    Sandbox sandbox;
};

TEST_F(Lumps, SizeHasItsHighWordFirstAndNamesComeOutInLowerCase) {
    std::string big(0x050201, 'x');
    // A period of 251 does not line up with blocks whose size is a power of two, so a block that
    // was lost or swapped changes the contents.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i % 251);
    const std::string longest(50, 'n');
    // The size bytes 5 0 1 2 are the words 0x0005 and 0x0201, together 0x050201. A name of 50
    // characters is the longest accepted; 51 fails in the next test.
    EXPECT_THAT(unpack("BIG.bin\0\5\0\1\2"s + big + lump(longest, "hello") + lump("zero", "")),
                ElementsAre("big.bin", longest, "zero"));
    EXPECT_TRUE(read_text("out/big.bin") == big);
    EXPECT_EQ(read_text("out/" + longest), "hello");
    EXPECT_THAT(log_lines(), IsEmpty());
}

TEST_F(Lumps, CorruptEntryEndsTheScanAndKeepsWhatCameBefore) {
    // In the last two cases the archive is 7 + 6 + 7 = 20 bytes long. Octal 25 is 21, just one
    // more than the whole archive, and the four 0xFF bytes must be read as an unsigned number.
    const std::pair<std::string, std::string> cases[] = {
        {lump(std::string(51, 'n'), "x"), "corrupt lump file: lump name too long"},
        {lump("../X", "x"), "unsafe lump name ../x"},
        {lump("dir\\x", "x"), "unsafe lump name dir\\x"},
        {lump("..", "x"), "unsafe lump name .."},
        {lump(".", "x"), "unsafe lump name ."},
        {lump("", "x"), "unsafe lump name "},
        {"b\0\0\0\25\0"s, "corrupt lump size21 exceeds source size20"},
        {"b\0\xFF\xFF\xFF\xFF"s, "corrupt lump size4294967295 exceeds source size20"}};
    for (const auto& [entry, message] : cases) {
        EXPECT_THAT(unpack(lump("a", "1") + entry + lump("z", "2")), ElementsAre("a")) << message;
        EXPECT_THAT(log_lines(), ElementsAre(message));
        // Looking up a lump stops at the same corrupt entry: a is found, in either case, while z
        // behind it is not.
        EXPECT_TRUE(haslump("game.rpg", "A"));
        EXPECT_FALSE(haslump("game.rpg", "z"));
    }
}

TEST_F(Lumps, NameWithoutASizeEndsTheArchiveQuietly) {
    // The archive breaks off with no rest at all, with an empty name, inside a name, and right
    // after the zero that ends one.
    for (const std::string& rest : {""s, "\0"s, "name"s, "name\0"s}) {
        EXPECT_THAT(unpack(lump("a", "1") + rest), ElementsAre("a"));
        EXPECT_THAT(log_lines(), IsEmpty());
    }
}

TEST_F(Lumps, LumpRunningPastTheEndIsLoggedAndPaddedWithZeros) {
    const std::string most(0x30000, 'x');
    // The size is 0x30004 with only 0x30000 bytes left. That is still less than the whole archive,
    // so the size check lets it pass and the end is met while copying. The four missing bytes must
    // be zeros, not remains of data read earlier.
    unpack(lump("a", "secret") + "cut\0\3\0\4\0"s + most);
    EXPECT_TRUE(read_text("out/cut") == most + "\0\0\0\0"s);
    EXPECT_THAT(log_lines(), ElementsAre("corrupt lump file: cut runs past the end"));
}

TEST_F(Lumps, PlainFilterTakesTheFirstMatchAndWildcardsTheLast) {
    const std::string archive =
        lump("b.bin", "-") + lump("A.TXT", "first") + lump("c.txt", "") + lump("a.txt", "2nd");
    EXPECT_THAT(unpack(archive, "A.txt"), ElementsAre("a.txt"));
    EXPECT_EQ(read_text("out/a.txt"), "first");
    // A wildcard scans on to the end, so the second a.txt overwrites the first, whereas a plain
    // name stops at its first match.
    EXPECT_THAT(unpack(archive, "*.txt"), ElementsAre("a.txt", "c.txt"));
    EXPECT_EQ(read_text("out/a.txt"), "2nd");
}

TEST_F(Lumps, OutputThatCannotBeCreatedEndsTheScan) {
    write_text("game.rpg", lump("a", "1") + lump("b", "2") + lump("c", "3"));
    write_text("out/mine", "mine");
    // b is a link and is not written through, so mine stays as it was. The scan ends there and c
    // never comes out.
    std::filesystem::create_symlink("mine", "out/b");
    unlump("game.rpg", "out/");
    EXPECT_THAT(folder_names("out"), ElementsAre("a", "b", "mine"));
    EXPECT_EQ(read_text("out/mine"), "mine");
}

TEST_F(Lumps, AnArchiveOfCountlessLumpsIsNotFollowedToItsEnd) {
    std::string archive;
    // These are 65535 lumps, so b1 is number 65536, the last one looked at, and b2 is one too
    // many.
    for (int n = 1; n < 65536; ++n) archive += lump("a", "");
    EXPECT_THAT(unpack(archive + lump("b1", "") + lump("b2", ""), "b?"), ElementsAre("b1"));
    EXPECT_THAT(log_lines(), ElementsAre("corrupt lump file: too many lumps"));
}

TEST_F(Lumps, PackerSkipsLongNamesAndMissingFiles) {
    for (const char* name : {"eightish.txt", "ninechars", "a.text", "b"}) {
        write_text("in/"s + name, "data");
    }
    // The list mixes both line endings and ends without one. gone is passed over without a log
    // line, and the point counts towards an extension, so .text has length 5.
    write_text("list", "eightish.txt\r\nninechars\r\na.text\r\ngone\r\nb");
    packlumps("list", "game.rpg", "in/");
    EXPECT_EQ(read_text("game.rpg"), lump("EIGHTISH.TXT", "data") + lump("B", "data"));
    EXPECT_THAT(log_lines(), ElementsAre("name too long: ninechars", " name = 9, ext = 0",
                                         "name too long: a.text", " name = 1, ext = 5"));
}

TEST_F(Lumps, OneFileComesOutOfAnArchiveOrAFolder) {
    write_text("game.rpg", lump("other", "") + lump("BROWSE.TXT", "packed"));
    write_text("game/Browse.txt", "loose");
    std::filesystem::create_directory("out");
    extractfile("game.rpg", "browse.txt", "out", true);
    EXPECT_EQ(read_text("out/browse.txt"), "packed");
    // This overwrites the file from the archive, so "loose" proves that the folder was read. The
    // name comes out as requested, not as Browse.txt.
    extractfile("game", "browse.txt", "out", true);
    extractfile("game", "gone", "out", false);
    EXPECT_EQ(read_text("out/browse.txt"), "loose");
    EXPECT_THAT(folder_names("out"), ElementsAre("browse.txt"));
}

TEST(Wildcards, StarIsEmptyOnlyAtTheEnd) {
    // A star elsewhere needs at least one character, so a*c refuses "ac" and *.rpg refuses ".rpg",
    // while a* accepts "a". "x.rpg.rpg" makes the match go on after a first .rpg that is not at
    // the end. An empty pattern accepts the name, and case counts.
    const struct {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {{"abc", "", true},        {"abc", "a?c", true},     {"abc", "a*", true},
                 {"a", "a*", true},        {"ac", "a*c", false},     {"abc", "a*c", true},
                 {"x.rpg", "*.rpg", true}, {".rpg", "*.rpg", false}, {"x.rpg.rpg", "*.rpg", true},
                 {"ab", "abc", false},     {"abcd", "abc", false},   {"x.rpgs", "*.rpg", false},
                 {"ABC", "abc", false},    {"a1b2c", "a*b*c", true}, {"a1bc", "a*b*c", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(matchwildcard(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
    }
}

}  // namespace
}  // namespace quendral
