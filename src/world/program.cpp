/*
 * Starts the program up once, then plays game after game until `endprogram` throws its way out.
 * Each turn of the loop clears the work folder, puts back the built-in settings, lets a game be
 * chosen, opened and played, and then releases what it loaded. A game that was given rather than
 * picked ends the program in place of another turn. A failure goes through `endprogram` as well,
 * so the clean-up lives in one place, and `run_program` turns the thrown status into a return
 * value.
 */
#include "world/program.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <span>

#include <fmt/core.h>

#include "core/audio/device.h"
#include "core/audio/music.h"
#include "core/audio/sound.h"
#include "core/host.h"
#include "core/input/controls.h"
#include "core/input/joystick.h"
#include "core/input/timing.h"
#include "core/io/files.h"
#include "core/io/paths.h"
#include "core/io/temp_folder.h"
#include "core/ui/colors.h"
#include "core/ui/command_line.h"
#include "core/ui/entry.h"
#include "core/util/log.h"
#include "core/util/program_exit.h"
#include "core/util/random.h"
#include "core/util/version.h"
#include "core/video/display.h"
#include "core/video/font.h"
#include "core/video/pages.h"
#include "core/video/sprite_cache.h"
#include "data/records/general.h"
#include "data/records/palettes.h"
#include "data/saves/work_files.h"
#include "data/state/current_map.h"
#include "data/state/tags.h"
#include "data/state/tilesets.h"
#include "platform/process.h"
#include "script/start.h"
#include "world/choose_game.h"
#include "world/open_game.h"
#include "world/play_loop.h"
#include "world/shutdown.h"
#include "world/song.h"

namespace quendral {
namespace {

void start_up(std::span<const std::string> arguments) {
    logdebug(version_line);
    seedrandomfromclock();
    // Drops our own name. An empty list has none to drop, and a subspan past its end would be
    // undefined.
    parsecommandline(arguments.subspan(arguments.empty() ? 0 : 1));
    tempdir = picktempdir();
    exebase = basepath(getfilename(platform::program_path()));
    initspritecaches();
    opengraphics();
    setupaudio();
    // Remembered before `restore_defaults` turns the volume to 0, so that `endprogram` can put it
    // back.
    musicvol = getmusicvolume();
}

void prepare_play_folder() {
    // Once our folder has gone, anyone may take its name: a new one is made in the same safe way.
    if (!isdir(tempdir)) tempdir = picktempdir();
    // Set anew for each game, because a game that is itself a folder does not use our own one.
    playdir = own_play_folder();
    gamefolder = false;
    if (isdir(playdir)) {
        clearworkfolders();
    } else {
        makedir(playdir);
    }
}

// Undoes whatever the last game has set.
void restore_defaults() {
    probejoysticks();
    resetscreenpages();
    tickms = default_tickms;
    cursong = none;
    setjoystickenabled(false);
    builtinpalette(masterpal);
    LoadUIColors(uicolors, none);
    loaddefaultfont(font);
    setwindowtitle("Q.U.E.NDR.A.L");
    setfont(font);
    buildkeychars();
    setmusicvolume(0);
    setdefaultcontrols();
}

void release_sprites_and_sounds() {
    npcsprite = {};
    flushspritecache();
    clearpalettecache();
    resetsfx();
}

void close_game() {
    freetilesets(layertileset);
    reset_scripts();
    // Closed before the work folders are cleared: some systems refuse to delete a file that is
    // open.
    foemapfile = {};
    gen = {};  // the next game's general data may be shorter
    tag = {};  // a few outlast a play
    clearworkfolders();
    fademusic(0);
    fadeout(0, 0, 0);
    stop_song();
    clearpermanentpages();
}

[[noreturn]] void play_games() {
    while (true) {
        prepare_play_folder();
        restore_defaults();
        PlayState play;
        play.gamegiven = choose_game();
        open_game(play);
        play_game(play);
        release_sprites_and_sounds();
        // `endprogram` throws, so `close_game` runs only when the browser is to come back.
        if (play.gamegiven) endprogram(true);
        close_game();
    }
}

// Even a failure that nothing foresaw, such as memory running out, leaves no temp folder behind.
[[noreturn]] void run_until_exit(std::span<const std::string> arguments) {
    try {
        start_up(arguments);
        play_games();
    } catch (const std::exception& error) {
        logdebug("fatal error: {}", error.what());
        fmt::print(stderr, "quendral: {}\n", error.what());
        // Thrown from inside the handler, ProgramExit is out of this try block's reach and goes on
        // to `run_program`.
        endprogram(false, EXIT_FAILURE);
    }
}

}  // namespace

int run_program(const std::vector<std::string>& arguments) {
    try {
        run_until_exit(arguments);
    } catch (const ProgramExit& exit) {
        return exit.status;
    }
}

}  // namespace quendral
