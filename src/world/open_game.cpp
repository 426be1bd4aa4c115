/*
 * Shows a loading message, unpacks the game file unless the game is a folder, and loads its data
 * in an order that matters: the lump prefix is set before lumpfile names any file, and the font
 * and general data are read before the upgrade. Tags and scripts are set up last, once the data is
 * upgraded.
 */
#include "world/open_game.h"

#include <ctime>

#include <fmt/chrono.h>

#include "core/io/bsave.h"
#include "core/io/files.h"
#include "core/io/lumps.h"
#include "core/io/paths.h"
#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/util/log.h"
#include "core/util/word_stack.h"
#include "core/video/font.h"
#include "core/video/pages.h"
#include "core/video/palette.h"
#include "data/records/formation.h"
#include "data/records/game_file.h"
#include "data/records/general.h"
#include "data/state/auto_tags.h"
#include "data/upgrade/upgrade.h"
#include "data/upgrade/version_check.h"
#include "script/start.h"

namespace quendral {
namespace {

// The box sets the text off from what viewpage already holds; without the browser, the palette is
// set first so that the text shows in its colours.
void show_loading(bool over_browser) {
    if (over_browser) {
        drawstylebox(4, 3, 312, 14, 0, viewpage);
    } else {
        setpalette(masterpal);
    }
    printcentered("Loading...", 160, 6, uicolors[Ui::Text], viewpage);
    presentpage(viewpage);
}

void log_opening() {
    logdebug("Playing game {} ({}) {:%m-%d-%Y %H:%M:%S}", getfilename(gamefile),
             gamedisplayname(" "), fmt::localtime(std::time(nullptr)));
}

}  // namespace

void open_game(PlayState& play) {
    show_loading(!play.gamegiven);
    if (!gamefolder) unlump(gamefile, playdir + "/");
    log_opening();

    setlumpprefix();
    loadbsave(lumpfile(".fnt"), font, "font missing from " + lumpprefix);
    load_gen();
    upgraderpg(font);
    if (isfile(lumpfile(".vkp"))) unlump(lumpfile(".vkp"), tempdir);

    fadeout(0, 0, 0);
    needf = 1;
    versioncheck(gen[Gen::FormatVersion]);
    setfont(font);

    // The array's own length bounds the loop, and entry 0 holds the rate of formation set 0. Only
    // the rates are kept.
    for (int set = 0; set < std::ssize(play.battlerate); ++set) {
        play.battlerate[set] = LoadFormationSet(set).rate;
    }
    buildtagtables();

    reset_scripts();
    createstack();
}

}  // namespace quendral
