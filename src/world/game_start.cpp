/*
 * Sets up the state for a new or a loaded game, and clears it away when a game is given up. Each
 * start picks the map and triggers its script, if there is one, but leaves preparing the map to
 * the caller. A running game has to be discarded before another is loaded over it.
 */
#include "world/game_start.h"

#include "core/audio/music.h"
#include "core/util/log.h"
#include "core/video/pages.h"
#include "core/video/palette.h"
#include "data/records/general.h"
#include "data/saves/save_file.h"
#include "data/state/new_game.h"
#include "data/state/party.h"
#include "data/state/trail.h"
#include "script/start.h"
#include "world/song.h"
#include "world/timers.h"

namespace quendral {

void start_new_game(PlayState& play) {
    const int map = gen[Gen::StartMap];
    // A start map out of range falls back to map 0.
    play.curmap = checkrange(map, 0, gen[Gen::LastMap], "new game", "map") ? map : 0;
    clearpage(viewpage);
    clearpage(drawpage);
    partyaddhero(0, 0);
    if (gen[Gen::NewGameScript] >= 1) trigger_script(gen[Gen::NewGameScript], "newgame");
}

void start_loaded_game(PlayState& play, int slot) {
    // When loading gives nothing, curmap and the countdown keep the values they had.
    if (const auto where = LoadGameSlot(slot)) {
        play.curmap = where->map;
        play.battlecountdown = where->battle_countdown;
    }
    play.keeptrail = true;
    play.keepvehicle = true;
    if (const int script = gen[Gen::LoadGameScript]; script >= 1) {
        // The script gets none in place of the quick save's slot number.
        trigger_script(script, "loadgame", {slot == quick_save_slot ? none : slot});
    }
}

void discard_game(PlayState& play) {
    resetgamestate();
    play.curmap = 0;
    play.leftmap = none;
    play.battlecountdown = 0;
    play.speedtext.clear();
    // No save holds these, so they would act on the next party.
    walkx.fill(0);
    walky.fill(0);
    trailz.fill(0);
    timerslot.fill({});
}

void fade_to_silence() {
    fademusic(0);
    stop_song();
    fadeout(0, 0, 0);
}

}  // namespace quendral
