/*
 * Checks how paths are split and how files are matched, opened, copied, replaced, listed and given
 * temporary folders, using real files. The Sandbox is also the current folder, so bare names such
 * as "save" land inside it. Tests lay out files with write_text, call the function, then compare
 * contents, folder listings and the log, since a leftover file or a needless log line counts as a
 * failure too.
 */
#include "core/io/files.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "core/io/file.h"
#include "core/io/paths.h"
#include "core/io/temp_folder.h"
#include "core/util/random.h"
#include "support/sandbox.h"

namespace quendral {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::StartsWith;
using testing::UnorderedElementsAre;

class Files : public testing::Test {
protected:
    Sandbox sandbox;
};

TEST(Paths, AreSplitAtTheLastSlashAndPoint) {
    // trimmed cuts at the last point of the whole path, even one in a folder name, so /a.b/game
    // becomes /a. base looks at the last name only and ignores slashes at the end: /a.b/game/
    // keeps its point, and ../x.rpgdir// becomes ../x.
    const struct {
        const char *path, *folder, *name, *extension, *trimmed, *base;
    } cases[] = {{"/games/x.rpg", "/games", "x.rpg", "rpg", "/games/x", "/games/x"},
                 {"a.b.rpg", "", "a.b.rpg", "rpg", "a.b", "a.b"},
                 {"plain", "", "plain", "", "plain", "plain"},
                 {"/a.b/game", "/a.b", "game", "", "/a", "/a.b/game"},
                 {"/a.b/game/", "/a.b/game", "", "", "/a", "/a.b/game"},
                 {"../x.rpgdir//", "../x.rpgdir/", "", "", "../x", "../x"}};
    for (const auto& c : cases) {
        EXPECT_THAT((std::vector{getdirname(c.path), getfilename(c.path), getext(c.path),
                                 trimext(c.path), basepath(c.path)}),
                    ElementsAre(c.folder, c.name, c.extension, c.trimmed, c.base));
    }
}

TEST_F(Files, FolderGameStartedFromInsideKeepsItsName) {
    fs::create_directory("quest.rpgdir");
    fs::current_path("quest.rpgdir");
    // "./" holds no name, so it must be resolved to the current folder before the extension is
    // taken off.
    EXPECT_EQ(basepath("./"), sandbox.path("quest"));
}

TEST_F(Files, NamesMatchWithoutRegardToCase) {
    write_text("Game/QUEST.GEN", "old");
    EXPECT_TRUE(isdir("game/"));
    EXPECT_EQ(filesize(sandbox.path("game/quest.gen")), 3);
    // The part that exists takes its spelling from the disk; the new last name stays as given.
    EXPECT_EQ(matchcase("game/New.txt"), "Game/New.txt");
    EXPECT_TRUE(replacefile("game/quest.gen", textbytes("new")));
    // Opening for update keeps the old contents, so one byte written at the start turns "new" into
    // "few".
    EXPECT_TRUE(File::open_update("game/quest.gen").write(textbytes("f")));
    EXPECT_THAT(folder_names("Game"), ElementsAre("QUEST.GEN"));
    EXPECT_EQ(read_text("Game/QUEST.GEN"), "few");

    write_text("Game/Quest.gen", "twin");
    // Two names now differ only in case, and the exact spelling must win over the twin, although
    // the folder is still spelled differently.
    deletefile("game/QUEST.GEN");
    EXPECT_THAT(folder_names("Game"), ElementsAre("Quest.gen"));
}

TEST_F(Files, OnlyRegularFilesOpenAndOnlyRealErrorsAreLogged) {
    write_text("folder/file", "");
    // Opening a pipe for reading normally blocks until a writer comes, so a careless isfile would
    // hang here.
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    for (const char* name : {"", "gone", "folder", "folder/file/x", "pipe", "/dev/zero"}) {
        EXPECT_FALSE(isfile(name)) << name;
    }
    EXPECT_FALSE(canwritefile("pipe"));
    EXPECT_FALSE(isdir("folder/file"));
    EXPECT_THAT(log_lines(), IsEmpty());

    // A link to itself cannot be resolved. Unlike a name that is merely absent, that is an error
    // worth logging.
    fs::create_symlink("loop", "loop");
    EXPECT_FALSE(isfile("loop"));
    EXPECT_THAT(log_lines(), ElementsAre(MatchesRegex("Error [0-9]+ reading loop")));
}

TEST_F(Files, WriteTestLeavesAnEmptyFileButEmptiesNone) {
    write_text("old", "kept");
    EXPECT_TRUE(canwritefile("old"));
    // The test creates the file when there is none and leaves it there, empty.
    EXPECT_TRUE(canwritefile("new"));
    EXPECT_FALSE(canwritefile("nowhere/new"));
    EXPECT_THAT(folder_names("."), ElementsAre("new", "old"));
    EXPECT_EQ(read_text("old"), "kept");
}

TEST_F(Files, LinksAreReadButNeverWrittenThrough) {
    write_text("mine", "mine");
    write_text("source", "theirs");
    fs::create_symlink("mine", "LINK");
    fs::create_symlink("absent", "dangling");
    EXPECT_EQ(filesize("link"), 4);
    EXPECT_FALSE(File::open_update("link"));
    EXPECT_FALSE(canwritefile("dangling"));
    // Writing through the link would put "theirs" into mine. Instead the link itself gives way,
    // and LINK ends up holding its own data.
    copyfile("source", "link");
    EXPECT_TRUE(replacefile("link", textbytes("new")));
    EXPECT_EQ(read_text("LINK"), "new");
    EXPECT_EQ(read_text("mine"), "mine");
    EXPECT_FALSE(fs::exists("absent"));
}

TEST_F(Files, CopyReplacesItsDestinationUnlessThereIsNothingToCopy) {
    write_text("a", "short");
    write_text("b", "something longer");
    copyfile("a", "b");
    copyfile("gone", "b");
    // Source and destination are one file under two spellings; emptying the destination first
    // would lose the data.
    copyfile("b", "./B");
    EXPECT_EQ(read_text("b"), "short");
}

TEST_F(Files, ReplacingOnAFullDiskLeavesTheOldFileWhole) {
    write_text("save", "old");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight = {.rlim_cur = 100, .rlim_max = usual.rlim_max};
    // Going over the size limit raises SIGXFSZ, which ends the process by default. Ignored, it
    // lets the write fail with an error, much as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops, to 100 bytes against the 200 written, so it can be raised again.
    // That happens before the checks, which may need to write themselves.
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool replaced = replacefile("save", Bytes(200));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(read_text("save"), "old");
    // A single name also shows that no half-written temporary file stays behind.
    EXPECT_THAT(folder_names("."), ElementsAre("save"));
}

TEST_F(Files, ReplacingAFolderFailsAndLeavesNothingBehind) {
    write_text("save/kept", "kept");
    EXPECT_FALSE(replacefile("save", textbytes("new")));
    EXPECT_THAT(folder_names("."), ElementsAre("save"));
    EXPECT_THAT(folder_names("save"), ElementsAre("kept"));
}

TEST_F(Files, ReplacingKeepsThePermissions) {
    write_text("save", "old");
    const auto private_file = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions("save", private_file);
    EXPECT_TRUE(replacefile("save", textbytes("new")));
    EXPECT_EQ(fs::status("save").permissions(), private_file);
}

TEST_F(Files, ListingSeparatesFilesHiddenFilesAndFolders) {
    // f.rpg is a folder whose name fits the pattern, so it must not turn up among the files.
    for (const char* name : {"d/a.rpg", "d/B.RPG", "d/.c.rpg", "d/e.txt", "d/f.rpg/x", "d/g/x"}) {
        write_text(name, "");
    }
    EXPECT_THAT(listfiles("d", "*.rpg", Listing::Files), UnorderedElementsAre("a.rpg", "B.RPG"));
    EXPECT_THAT(listfiles("d/", "*.rpg", Listing::FilesAndHidden),
                UnorderedElementsAre("a.rpg", "B.RPG", ".c.rpg"));
    // g has no point and is still listed, so "*.*" does not hold back folders.
    EXPECT_THAT(listfiles("d", "*.*", Listing::Folders), UnorderedElementsAre("f.rpg", "g"));
    EXPECT_THAT(listfiles("gone", "*", Listing::Files), IsEmpty());
}

TEST_F(Files, TempFolderIsPrivateAndNeverOneThatExists) {
    seedrandom(1);
    const std::string first = picktempdir();
    // The same seed makes both calls draw the same numbers, so the second is likely to meet the
    // first folder's name and has to move on to another.
    seedrandom(1);
    const std::string second = picktempdir();
    EXPECT_NE(first, second);
    EXPECT_EQ(fs::status(second).permissions(), fs::perms::owner_all);
    EXPECT_TRUE(second.ends_with(".tmp/"));
    const auto well_named = MatchesRegex(R"(quendral[0-9]{14}\.[0-9]{1,3}\.tmp)");
    EXPECT_THAT(folder_names("."), ElementsAre(well_named, well_named));
}

TEST_F(Files, TempFolderPassesOverUnwritableAndTrappedPlaces) {
    fs::create_directory("trapped");
    fs::create_directory("good");
    // A write test that followed this link would create victim outside the trapped folder, which
    // is checked below.
    fs::create_symlink("../victim", "trapped/writetest.tmp");
    setenv("TEMP", sandbox.path("gone").c_str(), 1);
    setenv("TMP", sandbox.path("trapped").c_str(), 1);
    setenv("TMPDIR", sandbox.path("good/").c_str(), 1);
    EXPECT_THAT(picktempdir(), StartsWith(sandbox.path("good/quendral")));
    EXPECT_FALSE(fs::exists("victim"));
    unsetenv("TMP");
    unsetenv("TMPDIR");
}

}  // namespace
}  // namespace quendral
