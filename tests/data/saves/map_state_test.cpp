/*
 * Checks that the parts of a map can be put aside in files of the temp folder and brought back,
 * both for maps that are left and entered again and for states kept by scripts. The tests fill the
 * shared state of the current map, save it, change it, load again and compare one value from each
 * part. A kept part wins over the game's own record, part by part. The last tests cover clearing
 * the temp folder, where these files lie, and the play folder.
 */
#include "data/saves/map_state.h"

#include <gmock/gmock.h>

#include "core/io/paths.h"
#include "data/saves/work_files.h"
#include "data/state/current_map.h"
#include "data/state/trail.h"
#include "support/open_game.h"
#include "support/sandbox.h"

namespace quendral {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr MapParts all_parts{MapPart::General, MapPart::NPCs, MapPart::NPCKinds, MapPart::Tiles,
                             MapPart::Passability};

Game two_maps() {
    Game game;
    game.maps[0].def[MapField::HarmDamage] = 1;
    game.maps[0].add_npc(3, 3)[NPCField::Script] = 2;
    game.maps[0].set_tile(1, 1, 3, 2);
    game.maps[0].set_pass(1, 1, 4);
    // Map 0 is 20 by 15, so this map is one row taller and the tiles kept for one do not fit the
    // other.
    game.maps[1].resize(20, 16);
    return game;
}

// One value from each part of the map.
std::array<int, 5> sample() {
    return {gmap[MapField::HarmDamage], npc[0].x, npctype[0][NPCField::Script],
            readtilebyte(maptiles, 1, 1, 2), readtilebyte(mappass, 1, 1)};
}

// Tiles hold a byte, so 70,007 arrives there as 70,007 - 273 * 256 = 119, while the other three
// keep it whole.
void change_every_part(int value) {
    gmap[MapField::HarmDamage] = npc[0].x = npctype[0][NPCField::Script] = value;
    writetilebyte(maptiles, 1, 1, 2, value);
    writetilebyte(mappass, 1, 1, 0, value);
}

class MapState : public testing::Test {
protected:
    void enter(int map) { LoadMapState(map, all_parts, StateKind::Map, map); }

    GameRecords game{two_maps()};
};

TEST_F(MapState, KeptPartsComeBackAndTheOthersComeFromTheGame) {
    enter(0);
    EXPECT_THAT(sample(), ElementsAre(1, 60, 2, 3, 4));
    change_every_part(70'007);
    SaveMapState(0, all_parts, StateKind::Map);
    // Going to another map replaces the current state, so what comes back next must be from the
    // files.
    enter(1);

    enter(0);
    EXPECT_THAT(sample(), ElementsAre(70'007, 70'007, 70'007, 119, 119));

    // With their files gone, these two parts return to the game's values, 60 (tile 3 times 20
    // pixels) and 3, while the rest stay as kept.
    DeleteMapState(0, {MapPart::NPCs, MapPart::Tiles});
    enter(0);
    EXPECT_THAT(sample(), ElementsAre(70'007, 60, 70'007, 3, 119));
}

TEST_F(MapState, AScriptsStateLoadsOnlyWhatIsAskedKeptAndOfTheRightSize) {
    enter(0);
    change_every_part(7);
    SaveMapState(3, all_parts, StateKind::Script);
    EXPECT_THAT(folder_names(tempdir),
                IsSupersetOf({"state3_map.tmp", "state3_l.tmp", "state3_n.tmp", "state3_t.tmp",
                              "state3_p.tmp"}));
    change_every_part(8);
    trailx[0] = 1000;

    // There is no state 4, so this call must change none of the parts. For a script's state a
    // missing part is not taken from the game.
    LoadMapState(4, all_parts, StateKind::Script, 0);
    LoadMapState(3, {MapPart::Tiles}, StateKind::Script, 0);
    EXPECT_THAT(sample(), ElementsAre(8, 8, 8, 7, 8));
    // Loading also brings the trail inside the map: 20 tiles of 20 pixels leave 380 as the
    // greatest x for a hero one tile wide.
    EXPECT_EQ(trailx[0], 380);

    enter(1);
    // The parts that do not depend on the map's size load. Tiles and passability were kept for 15
    // rows and this map has 16, so they stay at its own zeros.
    LoadMapState(3, all_parts, StateKind::Script, 1);
    EXPECT_THAT(sample(), ElementsAre(7, 7, 7, 0, 0));
}

TEST_F(MapState, NPCsAreKeptWholeAndShownByTheTagsOfTheDay) {
    npc[0] = {1, 2, 3, 4, 5, true, Direction::Left, 2, {8, -1}};
    SaveMapState(0, {MapPart::NPCs}, StateKind::Map);
    std::vector<int> words = read_words(tempdir + "map0_l.tmp");
    EXPECT_EQ(words.size(), 300 * 9 * 2);
    words.resize(18);
    // Nine ints of two words each, low word first. The sixth field, when true, turns kind 5 into
    // -(5 + 1) = -6; the added one lets kind 0 be marked as well. Loading gives the kind back but
    // decides that field afresh.
    EXPECT_THAT(words, ElementsAre(1, 0, 2, 0, 3, 0, 4, 0, -6, -1, 3, 0, 2, 0, 8, 0, -1, -1));

    npc[0] = {};
    LoadMapState(0, {MapPart::NPCs}, StateKind::Map, 0);
    EXPECT_THAT(npc[0],
                testing::FieldsAre(1, 2, 3, 4, 5, false, Direction::Left, 2, ElementsAre(8, -1)));
}

// The files hold the ints as they are: 60 bytes to an NPC kind, 100 for the map's record.
TEST_F(MapState, KindsAndTheGeneralRecordAreKeptIntByInt) {
    enter(0);
    npctype[1][NPCField::Picture] = 70'007;
    npctype[35].values[14] = -2;
    gmap.values[24] = 5;
    SaveMapState(0, {MapPart::General, MapPart::NPCKinds, MapPart::Tiles}, StateKind::Map);

    const auto int_at = [](const Bytes& bytes, std::size_t at) {
        return static_cast<int>(bytes.at(at) | bytes.at(at + 1) << 8 | bytes.at(at + 2) << 16 |
                                bytes.at(at + 3) << 24);
    };
    const Bytes kinds = read_bytes(tempdir + "map0_n.tmp");
    ASSERT_EQ(kinds.size(), 36 * 60);
    EXPECT_EQ(int_at(kinds, 60), 70'007);
    EXPECT_EQ(int_at(kinds, 35 * 60 + 56), -2);
    const Bytes general = read_bytes(tempdir + "map0_map.tmp");
    ASSERT_EQ(general.size(), 25 * 4);
    EXPECT_EQ(int_at(general, 96), 5);
    const Bytes tiles = read_bytes(tempdir + "map0_t.tmp");
    ASSERT_EQ(tiles.size(), 11 + 3 * 20 * 15);
    // The BSAVE header's length is 0x388 = 904 bytes: width and height as two words, then three
    // layers of 300 bytes. Column 1, row 1 of layer 2 is therefore at 11 + 2 * 300 + 20 + 1.
    EXPECT_THAT(std::span(tiles).first(11),
                ElementsAre(0xFD, 0x99, 0x99, 0, 0, 0x88, 3, 20, 0, 15, 0));
    EXPECT_EQ(tiles[11 + 2 * 300 + 20 + 1], 3);
}

class WorkFolders : public testing::Test {
protected:
    WorkFolders() {
        tempdir = sandbox.path("temp") + "/";
        playdir = sandbox.path("game");
        for (const char* name : {"game.gen", "song1.BMD", "a.tmp"}) {
            write_text(playdir + "/" + name, "");
        }
        for (const char* name :
             {"map1_t.tmp", "MapNotes.TMP", "state0_l.tmp", "map.vkz", "for.tmp"}) {
            write_text(tempdir + name, "");
        }
    }

    Sandbox sandbox;
};

TEST_F(WorkFolders, StateFilesAreKnownByPrefixAndEnding) {
    deletestatefiles();
    // A state file starts with "map" or "state" and ends in ".tmp", in small or capital letters.
    // One survivor has the wrong beginning and the other the wrong ending.
    EXPECT_THAT(folder_names(tempdir), ElementsAre("for.tmp", "map.vkz"));
}

TEST_F(WorkFolders, AnAuthorsFolderKeepsItsLumps) {
    // In an author's own folder the song and the .tmp file go and the lump stays. The temp folder
    // is emptied all the same.
    gamefolder = true;
    clearworkfolders();
    EXPECT_THAT(folder_names(playdir), ElementsAre("game.gen"));
    EXPECT_THAT(folder_names(tempdir), ElementsAre());

    gamefolder = false;
    clearworkfolders();
    EXPECT_THAT(folder_names(playdir), ElementsAre());
}

TEST_F(WorkFolders, NothingIsDeletedBeforeTheFoldersAreChosen) {
    write_text("letter.txt", "");
    // Joined to an empty folder name, a file's name would mean the current folder, so clearing
    // must do nothing here.
    tempdir = playdir = "";
    clearworkfolders();
    EXPECT_THAT(folder_names("."), Contains("letter.txt"));
}

}  // namespace
}  // namespace quendral
