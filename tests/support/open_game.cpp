/*
 * Builds a test's starting point in layers. ChosenGame writes the game to disk and points the
 * engine's global paths at it; GameRecords then loads only the general data, while OpenGame opens
 * the game fully and sets up a new one.
 */
#include "support/open_game.h"

#include "core/io/files.h"
#include "core/io/paths.h"
#include "core/util/random.h"
#include "data/records/game_file.h"
#include "data/records/palettes.h"
#include "data/saves/work_files.h"
#include "data/state/auto_tags.h"
#include "data/state/new_game.h"
#include "data/state/party.h"
#include "world/open_game.h"
#include "world/shutdown.h"

namespace quendral {

ChosenGame::ChosenGame(const Game& game, Packaging packaging) {
    tempdir = sandbox.path("temp/");
    makedir(tempdir);
    makedir(own_play_folder());
    gamefolder = packaging == Packaging::Folder;
    gamefile = sandbox.path(gamefolder ? "game.rpgdir" : "game.rpg");
    // A folder game doubles as its own playdir.
    playdir = gamefolder ? gamefile : own_play_folder();
    savefile = sandbox.path("game.sav");
    (gamefolder ? write_folder : write_archive)(game, gamefile);
    play.gamegiven = true;
    seedrandom(1);
}

GameRecords::GameRecords(const Game& game) : ChosenGame(game, Packaging::Folder) {
    setlumpprefix();
    load_gen();
}

OpenGame::OpenGame(const Game& game, Packaging packaging) : ChosenGame(game, packaging) {
    open_game(play);
    // The palette number comes from gen, so the game must be open by now.
    LoadMasterPal(masterpal, gen[Gen::MasterPalette]);
    LoadUIColors(uicolors, gen[Gen::MasterPalette]);
    setpalette(masterpal);
    // No fade is left pending for the first screen.
    needf = 0;

    initnewgame();
    copyworkfiles();
    play.curmap = gen[Gen::StartMap];
    play.battlecountdown = 100;
    partyaddhero(0, 0);
    setherotags();
    // Comes last, so that whatever the setup logged is gone.
    clear_log();
}

}  // namespace quendral
