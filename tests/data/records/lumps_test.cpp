// Finding a game's lumps, its general data, and the lumps of names and palettes.
#include <utility>

#include <gmock/gmock.h>

#include "data/records/default_palettes.h"
#include "data/records/enemy.h"
#include "data/records/game_file.h"
#include "data/records/general.h"
#include "data/records/global_strings.h"
#include "data/records/hero.h"
#include "data/records/loose_lumps.h"
#include "data/records/names.h"
#include "data/records/palettes.h"
#include "data/records/record_sizes.h"
#include "data/records/record_text.h"
#include "data/upgrade/version_check.h"
#include "support/driver.h"
#include "support/headless.h"
#include "support/screen.h"

namespace quendral {
namespace {

using namespace std::string_literals;
using testing::Each;
using testing::ElementsAre;

using GameLumps = LooseLumps;
using NameLumps = LooseLumps;
using PaletteLumps = LooseLumps;

// With no archinym the prefix comes from the game's file name: the folder and the ending are
// dropped and the rest is put in small letters, so /games/My Game.RPG gives "my game". The
// window's title is then the whole path as given.
TEST_F(GameLumps, PrefixIsTheArchinymUnlessThatIsLongOrUnsafe) {
    const Graphics graphics;
    gamefile = "/games/My Game.RPG";
    setlumpprefix();
    EXPECT_EQ(lumpprefix, sandbox.path("my game"));
    EXPECT_EQ(headless::window().title, gamefile);

    // The text is a two-byte length, low byte first, followed by the characters. The length of 4
    // cuts "Sagas" to the "Saga" expected as the title at the end.
    write_text("browse.txt", "\x04\0Sagas"s);
    // The first line is what counts, in small letters. Eight letters still pass, while nine, a
    // slash, a backslash, two dots or a zero byte bring back the name of the game file. The prefix
    // is joined to a folder, so names with such characters could point elsewhere.
    const std::pair<std::string, std::string> cases[] = {{"EightLet\r\nv1\r\n", "eightlet"},
                                                         {"ab\nv1", "ab"},
                                                         {"ninechars\r\n", "my game"},
                                                         {"../up\r\n", "my game"},
                                                         {"a\\b\r\n", "my game"},
                                                         {"/tmp/x\r\n", "my game"},
                                                         {"..\r\n", "my game"},
                                                         {"a\0b"s, "my game"}};
    for (const auto& [text, name] : cases) {
        write_text("archinym.lmp", text);
        setlumpprefix();
        EXPECT_EQ(lumpprefix, sandbox.path(name)) << text;
    }
    EXPECT_EQ(headless::window().title, "Saga");
}

// Up to 99 the map's number takes two digits after the part's letter, as in g.t07. From 100 on the
// number becomes the file's name, the letter alone is the ending, and the game's prefix is gone.
TEST_F(GameLumps, MapLumpNames) {
    EXPECT_EQ(mapfilename(7, MapLump::Tiles), sandbox.path("g.t07"));
    EXPECT_EQ(mapfilename(99, MapLump::NPCs), sandbox.path("g.l99"));
    EXPECT_EQ(mapfilename(100, MapLump::DoorLinks), sandbox.path("100.d"));
}

TEST_F(GameLumps, RecordSizes) {
    // Song is word 2. Map is word 4, past the end of this file, so its size falls back to 40
    // bytes. Its buffer is still 25 words, more than the 20 that such a record fills, so halving
    // recsize does not give the buffer's size.
    write_words("binsize.bin", {200, -5, 30});
    EXPECT_EQ(recsize(RecordKind::Song), 30);
    EXPECT_EQ(recsize(RecordKind::Sound), 0);
    EXPECT_EQ(recsize(RecordKind::Map), 40);
    EXPECT_EQ(recbufwords(RecordKind::Map), 25);
    EXPECT_EQ(recbufwords(RecordKind::AttackExt), 100);
    EXPECT_EQ(recsize(RecordKind::ShopOffer), 84);
    EXPECT_THAT(log_lines(), ElementsAre("binsize.bin: invalid record size -5"));

    // Menu is word 5, so writing it to a file of one word first fills words 1 to 4 with sizes to
    // fall back on, such as 64 and 40. Song's word then exists and is overwritten in place.
    write_words("binsize.bin", {200});
    writerecsize(RecordKind::Menu, 48);
    writerecsize(RecordKind::Song, 32);
    EXPECT_THAT(read_words("binsize.bin"), ElementsAre(200, 64, 32, 0, 40, 48));
}

TEST_F(GameLumps, GeneralData) {
    auto words = numbered_words(500);
    // These three words are sets of bits. Each gets one bit, for the three settings expected to be
    // on below.
    words[44] = 1 << 6;
    words[101] = 1 << 8;
    words[177] = 1 << 1;
    write_bsave("g.gen", words);
    load_gen();
    const std::pair<Gen, int> pins[] = {
        {Gen::VictorySong, 3}, {Gen::LastTextBox, 39}, {Gen::DeathScript, 42},
        {Gen::Seconds, 54},    {Gen::MuteMark, 64},    {Gen::LastItem, 82},
        {Gen::LastShop, 97},   {Gen::StartMap, 104},   {Gen::CannotSellSound, 185}};
    for (const auto& [field, word] : pins) EXPECT_EQ(gen[field], 1000 + word);
    EXPECT_TRUE(suspended(Suspend::RandomBattles));
    EXPECT_TRUE(gameoption(GameOption::NoDebugKeys));
    EXPECT_TRUE(gameoption(GameOption::NoRunningAway));
    EXPECT_FALSE(gameoption(GameOption::FollowersShown));
    // The cap on a stat is itself general data: word 66 limits MP and holds 1066 here, so 5000 is
    // cut to that.
    EXPECT_EQ(capstat(Stat::MP, 5000), 1066);

    // A shorter lump replaces just the words it has. Word 2 keeps the 1002 of the load before, so
    // load_gen does not clear gen first.
    write_bsave("g.gen", {-1, 2});
    load_gen();
    EXPECT_THAT(std::span(gen.values).first(3), ElementsAre(-1, 2, 1002));
}

TEST_F(GameLumps, VersionsOutOfRangeAreWarnedOf) {
    const Graphics graphics;
    // For the two versions in range the check returns without waiting for a key, so the driver is
    // finished as soon as it is made.
    for (const int version : {5, 6}) EXPECT_TRUE(Driver([&] { versioncheck(version); }).finished());
    for (const auto& [version, heading] :
         {std::pair{4, "Obsolete RPG File"}, {7, "Unsupported RPG File"}}) {
        // Clang 14 captures no structured binding but a copy of one.
        Driver warning([&, version = version] { versioncheck(version); });
        warning.step(2);
        const int color = uicolors[version == 4 ? Ui::Selected : Ui::Text];
        EXPECT_EQ(find_text(heading), (TextSpot{53, 71, color}));
        EXPECT_EQ(find_text("this game"), (TextSpot{52, 82, uicolors[Ui::MenuText]}));
        warning.tap(Key::Space);
        EXPECT_TRUE(warning.step_until_finished());
    }
}

TEST_F(NameLumps, GlobalStrings) {
    EXPECT_EQ(globalstring(caption::level), "Level");
    std::string lump(605, '\0');
    // A record is 11 bytes, a length and ten characters, so 44, 264 and 308 begin records 4, 24
    // and 28. The money's name at 352 has 12 characters (octal 14) and runs on into the next
    // record.
    lump.replace(44, 5, "\4Hits");
    lump.replace(264, 5, "\4Void");
    lump.replace(308, 5, "\4Ring");
    lump.replace(352, 13, "\14Copper coins");
    // The question starts at byte 605, record 55, and its 16 bytes need two records. Six bytes of
    // filler lead to 627, record 57, whose length of 5 promises more than the two bytes left, so
    // quit_yes falls back to "Yes".
    write_text("g.stt", lump + "\17Leave the game?" + "12345\0\5ab"s);

    // A length of zero counts as a string: the caption is empty and not the "Level" used while
    // there was no lump.
    EXPECT_EQ(globalstring(caption::level), "");
    EXPECT_EQ(globalstring(caption::quit_question), "Leave the game?");
    // The caption is cut at ten characters, while load_stat_names below reads all twelve from the
    // same bytes.
    EXPECT_EQ(globalstring(caption::gold), "Copper coi");
    EXPECT_EQ(globalstring(caption::quit_yes), "Yes");
    EXPECT_EQ(globalstring(-1, "none", 255), "none");
    const StatNames names = load_stat_names();
    EXPECT_EQ(names.stats[Stat::ExtraHits], "Hits");
    EXPECT_EQ(names.elements[7], "Void");
    EXPECT_EQ(names.armour_slots[3], "Ring");
    EXPECT_EQ(names.money, "Copper coins");
}

TEST_F(NameLumps, MapsSongsAndTags) {
    // A map's record is 80 bytes. Record 1 claims a length of 80 (hex 50), but the name is cut at
    // 39 characters.
    write_text("g.mn", std::string(80, '\0') + "\x50" + std::string(79, 'm'));
    // Song 2 lies after two records of 32 bytes, and its two-byte length of 3 cuts "Aria" to
    // "Ari".
    write_text("songdata.bin", std::string(64, '\0') + "\3\0Aria"s);
    write_text("sfxdata.bin", std::string(34, '\0') + "\4\0Ping"s);
    // A tag's name takes 21 words: a length and 20 places of one character each. Tag 7 is the last
    // in the lump, so naming tag 8 has to extend it.
    write_words("g.tmn", as_record(7, {4, 'D', 'o', 'o', 'r', 0, 0, 0, 0, 0, 0,  //
                                       0, 0,   0,   0,   0,   0, 0, 0, 0, 0}));
    EXPECT_EQ(mapname(1), std::string(39, 'm'));
    EXPECT_EQ(mapname(2), "");
    EXPECT_EQ(itemname(-1), "");
    EXPECT_EQ(songname(2, true), "2 Ari");
    EXPECT_EQ(songname(-1, true), "-none-");
    EXPECT_EQ(sfxname(1), "Ping");

    settagname("Key", 8);
    // The sign picks ON or OFF and the number picks the name; a tag without a name gets no
    // brackets. The last text is for tag -1, and leaving it empty keeps the built-in "Always".
    EXPECT_EQ(tagcaption(-7, "", "", "", ""), "7=OFF (Door)");
    EXPECT_EQ(tagcaption(8, "If", "a", "b", "c"), "If 8=ON (Key)");
    EXPECT_EQ(tagcaption(-1, "", "a", "b", ""), "1=OFF (Always)");
    EXPECT_EQ(tagcaption(9, "", "", "", ""), "9=ON");
    EXPECT_EQ(tagcaptiondefault(0, "Set"), "Set 0=ON (N/A)");
}

TEST_F(NameLumps, TextFormsKeepWithinTheirFields) {
    std::vector<int> words{7, 7, 7, 7};
    writebytestr("abcdef", words, 0, 3);
    // The limit of 3 is stored as the length, then the characters go two to a word, low byte
    // first: "ab" is 0x6261 and "c" is 0x63. The fourth word is not touched.
    EXPECT_THAT(words, ElementsAre(3, 0x6261, 0x63, 7));
    // Byte 7 is the high half of word 3. Of 300 the low eight bits, 44, are kept and the low half
    // stays 7.
    writearraybyte(words, 7, 300);
    EXPECT_EQ(words[3], 44 * 256 + 7);
    EXPECT_THAT(log_lines(),
                ElementsAre("Warning: 300 is not an 8-bit number. Discarding bits: 256"));
    // The length of 99 is more than the one int that follows can hold, so reading stops after its
    // four characters.
    EXPECT_EQ(readintstr(std::array{99, 0x64636261}), "abcd");
}

TEST_F(PaletteLumps, SixteenColors) {
    // The header is 8 words, the second being the number of the last palette. A palette is 16
    // bytes, one to a color. Three palettes follow, but the header admits 0 and 1, so number 2
    // loads as zeros.
    std::vector<int> lump{4444, 1, 0, 0, 0, 0, 0, 0};
    for (const int colors : {0x0101, 0x0202, 0x0303}) lump.insert(lump.end(), 8, colors);
    write_words("g.pal", lump);
    // Palette -1 asks for the default of the picture set. For Walker set 1 has palette 1, while
    // set 0 has -1 and loads as zeros. Weapon has no such file, which is logged, and palette 0 is
    // used.
    write_words("defpal4.bin", {-1, 1});
    EXPECT_THAT(LoadPalette16(1, SpriteType::Hero, 0), Each(2));
    EXPECT_THAT(LoadPalette16(2, SpriteType::Hero, 0), Each(0));
    EXPECT_THAT(LoadPalette16(-1, SpriteType::Walker, 1), Each(2));
    EXPECT_THAT(LoadPalette16(-1, SpriteType::Walker, 0), Each(0));
    EXPECT_THAT(LoadPalette16(-1, SpriteType::Weapon, 1), Each(1));
    EXPECT_THAT(log_lines(), ElementsAre("Default palette file " + sandbox.path("defpal5.bin") +
                                         " does not exist"));

    SavePalette16(filled<16>(std::uint8_t{9}), 3);
    // Saving number 3 raises the last palette from 1 to 3. Number 2 now counts as well, so the
    // words that lay there unused are replaced with zeros.
    lump[1] = 3;
    lump.resize(24);
    for (const int colors : {0, 0x0909}) lump.insert(lump.end(), 8, colors);
    EXPECT_EQ(read_words("g.pal"), lump);

    // The older layout has no header: palettes start at the first word, and number 99 is the last
    // in this lump.
    write_bsave("g.pal", as_record(99, std::vector(8, 0x0505)));
    EXPECT_THAT(LoadPalette16(99, SpriteType::Hero, 0), Each(5));
    EXPECT_THAT(LoadPalette16(100, SpriteType::Hero, 0), Each(0));
}

TEST_F(PaletteLumps, MasterPalettes) {
    MasterPalette palette;
    builtinpalette(palette);
    EXPECT_EQ(palette[15].word(), 0xFA7D53u);
    EXPECT_EQ(palette[240].word(), 0xFFFFFFu);

    // The old lump has one word to a component, from 0 to 63. The expected values fit 4 * n + 3
    // for all but zero: 63 becomes 255, 1 becomes 7 and 0 stays 0.
    write_bsave("g.mas", as_record(255, {63, 1, 0}));
    LoadMasterPal(palette, 0);
    EXPECT_EQ(palette[255].word(), 0xFF0700u);

    // The header gives its own length, 6, and the length of a record, 770. Palette 1 thus starts
    // at 6 + 770, and its last color, at 765, is followed by two bytes of padding.
    write_words("palettes.bin", {6, 770, 0});
    SaveMasterPal(palette, 1);
    EXPECT_EQ(read_text("palettes.bin").substr(6 + 770 + 765), "\xFF\7\0\0\0"s);
    MasterPalette loaded;
    // The two failing loads come after the good one, so the comparison also shows that they leave
    // the palette as it was.
    for (const int n : {1, 2, -1}) LoadMasterPal(loaded, n);
    EXPECT_EQ(loaded, palette);
    EXPECT_THAT(log_lines(), ElementsAre("LoadMasterPal: invalid record: 2",
                                         "LoadMasterPal: invalid record: -1"));
}

TEST_F(PaletteLumps, MissingDefaultsAreBuiltFromTheRecords) {
    gen[Gen::LastHero] = gen[Gen::LastEnemy] = 1;
    // Both heroes use battle picture 1, and the later one's palette 4 wins. Their walker picture
    // is left at 0, where the first hero's 5 stays.
    SaveHeroDef({.battle_picture = 1, .battle_palette = 3, .walker_palette = 5}, 0);
    SaveHeroDef({.battle_picture = 1, .battle_palette = 4, .walker_palette = 6}, 1);
    SaveEnemyDef({.palette = 7}, 0, EnemySource::Game);
    SaveEnemyDef({.palette = 8, .size = EnemySize::Large}, 1, EnemySource::Game);
    // An NPC kind takes 15 words. Kind 1 of map 0 has picture 1 and palette 9, which supplies the
    // default for walker 1.
    write_bsave("g.n00", as_record(1, {1, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    const auto table = [](SpriteType type) {
        // Starting from -1 shows that the zeros for pictures without a user are written by
        // LoadDefaultPals and not left over.
        std::array<int, 2> palettes{-1, -1};
        LoadDefaultPals(type, palettes);
        return palettes;
    };
    EXPECT_THAT(table(SpriteType::Hero), ElementsAre(0, 4));
    EXPECT_THAT(table(SpriteType::Walker), ElementsAre(5, 9));
    EXPECT_THAT(table(SpriteType::LargeEnemy), ElementsAre(8, 0));
    // Once a table has been saved it is used as it stands, and the heroes' palettes no longer
    // matter.
    SaveDefaultPals(SpriteType::Hero, std::array{2, 1});
    EXPECT_THAT(table(SpriteType::Hero), ElementsAre(2, 1));
}

}  // namespace
}  // namespace quendral
