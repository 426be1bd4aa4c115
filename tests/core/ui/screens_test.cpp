// The engine's own screens: fatal errors, the page viewer and the file browser.
#include <filesystem>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/input/keyboard.h"
#include "core/input/timing.h"
#include "core/ui/browser.h"
#include "core/ui/fatal.h"
#include "core/video/draw.h"
#include "core/video/palette.h"
#include "support/driver.h"
#include "support/headless.h"
#include "support/sandbox.h"
#include "support/screen.h"

namespace quendral {
namespace {

using namespace std::string_literals;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// The sandbox is declared first, so it is set up before the graphics and taken down after them.
class EngineScreen : public testing::Test {
protected:
    Sandbox sandbox;
    Graphics graphics;
};
using FatalScreen = EngineScreen;
using PageViewer = EngineScreen;

TEST_F(FatalScreen, EscPrintsTheMessageAndEndsWithAFailure) {
    Driver d([] { showfatal("no map"); });
    EXPECT_EQ(find_text("no map"), (TextSpot{137, 21, uicolors[Ui::Text]}));
    EXPECT_TRUE(shows("Press ESC to cleanly close the program", Ui::MenuText));
    // Capturing starts with the screen already up, so the message found is what Esc printed.
    testing::internal::CaptureStdout();
    d.tap(Key::Esc);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "no map\n");
    EXPECT_EQ(d.exit_status(), 1);
    EXPECT_THAT(log_lines(), ElementsAre("fatal error:no map"));
}

TEST_F(FatalScreen, CanBeReadAfterAFadeToBlack) {
    // With the palette black, the message would be drawn but invisible unless showfatal restores
    // the colours.
    fadeout(0, 0, 0);
    const Driver d([] { showfatal("no map"); });
    const int ink = uicolors[Ui::Text];
    // The mask drops the top byte of the window's entry and leaves the three colour channels.
    EXPECT_EQ(headless::window().palette[ink] & 0xFFFFFF, masterpal[ink].word());
}

TEST_F(FatalScreen, AnyOtherKeyGoesOnWithInputStillWorking) {
    Key key = Key::None;
    Driver d([&] {
        showfatal("no map");
        key = debugbox("still here");
    });
    // This press must end the fatal screen and nothing more: if it were still seen as new,
    // debugbox would close at once.
    d.tap(Key::A);
    EXPECT_EQ(find_text("still here"), (TextSpot{16, 91, uicolors[Ui::Text]}));
    // In debugbox, Esc is returned like another key and doesn't end the program.
    d.tap(Key::Esc);
    EXPECT_EQ(key, Key::Esc);
    EXPECT_FALSE(d.exit_status());
    EXPECT_THAT(log_lines(), ElementsAre("fatal error:no map", "still here"));
}

TEST_F(PageViewer, ShowsAPageAndPaintsOverItOnRequest) {
    bool caller_saw_key = false;
    Driver d([&] {
        // The loop never calls the viewer itself; the keys must open it from within these input
        // and timing calls.
        while (true) {
            setwait(tickms);
            setkeys();
            caller_saw_key |= keypressed(Key::N);
            dowait();
        }
    });
    clearpage(3, 0, 199, 77);
    d.tap_together({Key::ScrollLock, Key::Digit3});
    EXPECT_TRUE(shows("Screen Page: 3"));
    EXPECT_EQ(pixel(160, 100), 77);
    d.tap(Key::LeftShift);
    d.tap(Key::N);
    // The viewer handles its own keys, so the N that paints must not also reach the loop that it
    // interrupted.
    EXPECT_FALSE(caller_saw_key);
    // Column 1 keeps the 77 it was cleared to. Column 2 gets 1 and column 255 gets 254, then the
    // colours start again at 0 in column 256, so 319 gets 63.
    for (auto [x, color] : {std::pair{1, 77}, {2, 1}, {255, 254}, {256, 0}, {319, 63}}) {
        EXPECT_EQ(readpixel(x, 199, 3), color) << "column " << x;
    }
    // The viewer is opened anew for each key, but the page isn't cleared in between, so the 15
    // expected after X is also what W has left there.
    for (auto [key, color] : {std::pair{Key::W, 15}, {Key::X, 15}, {Key::B, 0}}) {
        d.tap_together({Key::ScrollLock, Key::Digit2});
        d.tap(key);
        EXPECT_THAT(videopage(2), Each(color));
    }
}

std::string little_endian(int value, int size) {
    std::string bytes;
    // The lowest byte comes first: 320 in 4 bytes gives 0x40, 1, 0, 0.
    for (int n = 0; n < size; ++n) bytes += static_cast<char>(value >> 8 * n);
    return bytes;
}

std::string browse_lump(std::string title, std::string about) {
    const auto line = [](std::string& text) {
        // The length must be taken before the text is padded to 38 characters. Two length bytes
        // and 38 characters make 40 bytes a line, 80 in total, and a reader that ignored the
        // length would show the # signs.
        const std::string length = little_endian(static_cast<int>(text.size()), 2);
        text.resize(38, '#');
        return length + text;
    };
    return line(title) + line(about);
}

// An archive of that one lump, whose size of 80 is stored high word first.
std::string game_archive(const std::string& title, const std::string& about) {
    // Without the s suffix the string would end at the first zero byte, right after the name.
    return "BROWSE.TXT\0\0\0\x50\0"s + browse_lump(title, about);
}

std::string bmp_header(int width, int height, int depth) {
    // Puts width at byte 18, height at 22 and depth at 28, in 54 bytes altogether. There are no
    // pixels, as the browser is tested on the header.
    return "BM" + std::string(16, '\0') + little_endian(width, 4) + little_endian(height, 4) +
           little_endian(1, 2) + little_endian(depth, 2) + std::string(24, '\0');
}

class Browser : public EngineScreen {
protected:
    // These relative paths land in the sandbox, since the base class has set it up by the time
    // this body runs.
    Browser() {
        std::filesystem::create_directory("temp");
        std::filesystem::create_directory("games");
    }

    Driver open(BrowseMode mode = BrowseMode::Games, const std::string& mask = "*.rpg",
                int fade_counter = 0) {
        // The arguments are copied because the body is still running after open returns. folder
        // and answer are reached through this, so the fixture shows where the browser went, and
        // answer changes just when browsefiles returns.
        return Driver([=, this] {
            answer = browsefiles(mode, folder, mask, sandbox.path("temp/"), fade_counter);
        });
    }

    // Missing text gives the y of a default TextSpot, which cursor_on must rule out first: if text
    // and cursor were both missing, their rows would be equal.
    static int row_y(std::string_view text) { return find_text(text).value_or(TextSpot{}).y; }
    static bool cursor_on(std::string_view text) {
        return shows(text) && row_y(">") == row_y(text);
    }

    std::string folder = sandbox.path("games/");
    std::string answer = "unanswered";
};

TEST_F(Browser, ListsFoldersThenGamesByTitle) {
    write_text("games/b.RPG", "");
    write_text("games/z.rpg", game_archive("Amber Vale", "A short tale"));
    write_text("games/untitled.rpg", game_archive("", "Nameless"));
    // A folder with browse.txt and this ending counts as a game, so it is listed by its title and
    // not among the folders.
    write_text("games/c.rpgdir/browse.txt", browse_lump("Zoo", "Unpacked"));
    // Writing a file inside work and old.tmp is what creates these folders.
    for (const char* name : {"work/a", "old.tmp/a", "notes.txt"}) write_text("games/"s + name, "");

    Driver d = open();
    const int path_y = row_y("work") - 9;
    EXPECT_EQ(find_text("work"), (TextSpot{10, path_y + 9, uicolors[Ui::BoxBorder]}));
    EXPECT_EQ(pixel(313, path_y), uicolors[Ui::Disabled]);
    int y = path_y + 9;
    for (const char* row : {"Amber Vale ", "b.RPG", "untitled.rpg", "Zoo "}) {
        // Rows are 9 pixels apart and y advances once per row, so this checks the order as well as
        // the text. The mask ignores case, as b.RPG shows, and a game with no title goes by its
        // file name. The trailing space after Amber Vale would be a # if the padding leaked in.
        EXPECT_EQ(find_text(row), (TextSpot{10, y += 9, uicolors[Ui::MenuText]})) << row;
    }
    for (const char* left_out : {"old.tmp", "notes.txt", "c.rpgdir"}) EXPECT_FALSE(shows(left_out));
    EXPECT_TRUE(shows("QUENDRAL tarnquill+ 20080820 sdl2"));
    EXPECT_TRUE(cursor_on("Amber Vale"));
    EXPECT_EQ(find_text("A short tale"), (TextSpot{9, 179, uicolors[Ui::Text]}));

    d.tap(Key::Down);
    EXPECT_FALSE(shows("A short tale"));
    d.tap(Key::Down);
    // An empty title doesn't suppress the description.
    EXPECT_TRUE(shows("Nameless"));
    d.tap(Key::Down);
    d.tap(Key::Space);
    EXPECT_EQ(answer, sandbox.path("games/c.rpgdir"));
    // Whatever is unpacked to read the archives' titles has to be gone again.
    EXPECT_THAT(folder_names("temp"), IsEmpty());
    EXPECT_THAT(log_lines(), IsEmpty());
}

TEST_F(Browser, ListingAFolderGameCopiesNothingOutOfIt) {
    write_text("games/c.rpgdir/browse.txt", browse_lump("Zoo", "Unpacked"));
    // With no temporary folder, a title copied there first could not be shown.
    std::filesystem::remove("temp");
    Driver d = open();
    EXPECT_TRUE(cursor_on("Zoo"));
}

TEST_F(Browser, WalksDownAndUpTheFolders) {
    write_text("games/one/two/deep.rpg", "");
    Driver d = open();
    EXPECT_TRUE(shows("Directory"));
    // A folder without games opens with the cursor on its own row, so one Down reaches its
    // subfolder.
    for (int level = 0; level < 2; ++level) {
        d.tap(Key::Down);
        EXPECT_TRUE(shows("Subdirectory"));
        d.tap(Key::Enter);
    }
    EXPECT_TRUE(cursor_on("deep.rpg"));
    // The rows above deep.rpg are its folder two and then one; entering one goes back up a level.
    d.tap(Key::Up, 2);
    d.tap(Key::Enter);
    EXPECT_FALSE(shows("deep.rpg"));
    d.tap(Key::Backspace);
    d.tap(Key::Esc);
    // Esc answers with an empty name, yet folder still reports where the browsing ended.
    EXPECT_EQ(answer, "");
    EXPECT_EQ(folder, sandbox.path("games/"));
}

TEST_F(Browser, TheDriveLeadsToTheRootWhichHasNoParent) {
    Driver d = open();
    d.tap(Key::Home);
    EXPECT_TRUE(shows("Drive"));
    d.tap(Key::Enter);
    // The root has no parent, so Backspace must leave the browser there.
    d.tap(Key::Backspace);
    d.tap(Key::F5);
    d.tap(Key::Home);
    d.tap(Key::Down);
    EXPECT_TRUE(shows("Root"));
    d.tap(Key::Esc);
    EXPECT_EQ(folder, "/");
}

TEST_F(Browser, TheDocumentsFolderStandsForItsWholePath) {
    write_text("games/My Documents/mine/a.rpg", "");
    folder += "My Documents/mine/";
    Driver d = open();
    // Rows start at 20: the drive, My Documents, mine, then the game in the fourth row. The
    // folders leading to My Documents get no rows of their own.
    EXPECT_EQ(row_y("a.rpg"), 20 + 3 * 9);
    d.tap(Key::Up, 2);
    d.tap(Key::Enter);
    d.tap(Key::Esc);
    EXPECT_EQ(folder, sandbox.path("games/My Documents/"));
}

TEST_F(Browser, WithoutAFolderItStartsInTheCurrentOneAndRemembersTheLast) {
    write_text("games/a.rpg", "");
    folder.clear();
    {
        // The inner block ends this browser before the next one starts.
        Driver d = open();
        d.tap(Key::Down);
        d.tap(Key::Enter);
        d.tap(Key::Esc);
    }
    // folder is still empty, so the starting place is remembered outside it, and leaving with Esc
    // was enough to record it.
    Driver d = open();
    d.step();
    d.tap(Key::Enter);
    EXPECT_EQ(answer, sandbox.path("games/a.rpg"));
    EXPECT_EQ(folder, "");
}

TEST_F(Browser, ALetterJumpsToTheNextMatchScrollingAndWrapping) {
    for (int n = 0; n < 30; ++n) write_text(fmt::format("games/m{}.rpg", n), "");
    write_text("games/1.rpg", game_archive("Yarrow", "First of two"));
    write_text("games/2.rpg", game_archive("yew", "Second of two"));
    Driver d = open();
    // Case is ignored, so Y matches both Yarrow and yew. X matches nothing and leaves the cursor
    // alone, and a third Y passes the end of the list and comes back to Yarrow.
    d.press(Key::Y);
    EXPECT_TRUE(cursor_on("Yarrow"));
    d.tap(Key::X);
    EXPECT_TRUE(shows("First of two"));
    d.tap(Key::Y);
    EXPECT_TRUE(shows("Second of two"));
    d.tap(Key::Y);
    EXPECT_TRUE(cursor_on("Yarrow"));
}

TEST_F(Browser, TheFirstGameIsInViewBelowManyFolders) {
    for (int n = 0; n < 30; ++n) write_text(fmt::format("games/folder{}/x", n), "");
    write_text("games/a.rpg", "");
    const Driver d = open();
    // Requires the row to be visible, so the list must open already scrolled past the folders.
    EXPECT_TRUE(cursor_on("a.rpg"));
}

TEST_F(Browser, CtrlHShowsWhatIsHidden) {
    write_text("games/.secret.rpg", "");
    write_text("games/.cache/x", "");
    Driver d = open();
    EXPECT_FALSE(shows(".secret.rpg") || shows(".cache"));
    d.tap_together({Key::Ctrl, Key::H});
    EXPECT_TRUE(shows(".secret.rpg") && shows(".cache"));
}

TEST_F(Browser, FadesInFromBlackAndHeedsTheCloseButton) {
    // Taken before the browser opens, so that just its own uploads count: one, plus 32 steps of
    // the fade.
    const int uploads = headless::window().palette_uploads;
    Driver d = open(BrowseMode::Games, "*.rpg", 1);
    EXPECT_TRUE(fadedin);
    EXPECT_EQ(headless::window().palette_uploads, uploads + 1 + 32);
    headless::request_close();
    d.step();
    // Closing the window ends the program with 0, where Esc on a fatal error gives 1.
    EXPECT_EQ(d.exit_status(), 0);
}

TEST_F(Browser, EachModeJudgesAndDescribesItsFiles) {
    using enum BrowseMode;
    struct Case {
        BrowseMode mode;
        std::string name;
        std::string contents;
        bool usable;
        std::string info;
    };
    // Unusable files stay listed, drawn as disabled. An empty info isn't checked. The MAS header
    // stores its length low byte first: 0x0600, or 1536, is accepted and 0x0700 is not, while an
    // empty a.wav passes as a sound.
    const std::vector<Case> cases = {
        {BamSongs, "a.bam", "CBMF", true, ""},
        {BamSongs, "a.bam", "CBM", false, "a.bam is not a valid BAM file"},
        {Sprites, "a.bmp", bmp_header(320, 20, 4), true, "320*20 pixels, 4-bit color"},
        {Sprites, "a.bmp", bmp_header(20, 201, 4), false, "20*201 pixels, 4-bit color"},
        {Sprites, "a.bmp", bmp_header(20, 20, 8), false, ""},
        {Backdrops, "a.bmp", bmp_header(320, 200, 24), true, "320*200 pixels, 24-bit color"},
        {Backdrops, "a.bmp", bmp_header(320, 199, 8), false, ""},
        {MasterPalettes, "a.bmp", bmp_header(1, 1, 8), true, "8-bit color BMP"},
        {MasterPalettes, "a.bmp", bmp_header(16, 16, 24), true, "16*16 pixels, 24-bit color"},
        {MasterPalettes, "a.bmp", bmp_header(16, 17, 24), false, ""},
        {MasterPalettes, "a.mas", "\xFD\x99\x99\0\0\0\x06"s, true, "MAS format"},
        {MasterPalettes, "a.mas", "\xFD\x99\x99\0\0\0\x07"s, false, "Not a valid MAS file"},
        {Songs, "a.xm", "Extended Module: ", true, ""},
        {Songs, "a.mid", "RIFF", false, "Not a valid music file"},
        {Sounds, "a.wav", "", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &c - cases.data());
        write_text("games/" + c.name, c.contents);
        // Needed because one fixture serves all cases; an old answer would hide that Enter did
        // nothing on an unusable file.
        answer.clear();
        Driver d = open(c.mode, "a.*");
        // The file is the last row, below the folders.
        d.tap(Key::End);
        EXPECT_TRUE(shows(c.name, c.usable ? Ui::MenuText : Ui::Disabled));
        EXPECT_TRUE(c.info.empty() || shows(c.info, Ui::Text));
        d.tap(Key::Enter);
        EXPECT_EQ(answer, c.usable ? folder + c.name : "");
        // The next case may use another name, and a leftover file would match the mask too.
        std::filesystem::remove("games/" + c.name);
    }
}

TEST_F(Browser, PictureModesLeaveOutWhatIsNoPicture) {
    write_text("games/fake.bmp", "GIF89a");
    const Driver d = open(BrowseMode::Sprites, "*.bmp");
    // Differs from a real BMP of the wrong size, which is listed as disabled.
    EXPECT_FALSE(shows("fake.bmp"));
}

}  // namespace
}  // namespace quendral
