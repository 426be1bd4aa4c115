/*
 * Takes the program down in a fixed order and ends by throwing, so no caller of `endprogram` gets
 * control back and the status travels to whoever catches ProgramExit.
 */
#include "world/shutdown.h"

#include "core/audio/device.h"
#include "core/audio/music.h"
#include "core/io/files.h"
#include "core/io/paths.h"
#include "core/util/program_exit.h"
#include "core/util/word_stack.h"
#include "core/video/pages.h"
#include "core/video/palette.h"
#include "data/saves/work_files.h"
#include "data/state/current_map.h"
#include "script/instance.h"
#include "world/song.h"

namespace quendral {
namespace {

void remove_work_folders() {
    // With an empty `tempdir` the path would be plain "playing.tmp", a folder in the current
    // directory.
    if (tempdir.empty()) return;  // not made yet
    clearworkfolders();
    removedir(own_play_folder());
    removedir(tempdir);
}

}  // namespace

std::string own_play_folder() {
    return tempdir + "playing.tmp";
}

void endprogram(bool fade, int status) {
    fademusic(0);
    if (fade) fadeout(0, 0, 0);
    foemapfile = {};
    freestack();
    destroyintstack(scriptstack);
    closeaudio();
    setmusicvolume(musicvol);
    remove_work_folders();
    closegraphics();
    throw ProgramExit{status};
}

}  // namespace quendral
