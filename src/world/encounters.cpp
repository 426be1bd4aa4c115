/*
 * Counts down the leader's steps to the next random battle and starts it, or the map's script in
 * its place. Each step takes off the rate of the formation set in force, and at zero a formation
 * is picked from that set and fought. Battles begun elsewhere can enter at fight_battle.
 */
#include "world/encounters.h"

#include <algorithm>

#include "battle/battle.h"
#include "core/util/log.h"
#include "core/util/random.h"
#include "data/records/formation.h"
#include "data/records/general.h"
#include "data/records/tile_file.h"
#include "data/state/current_map.h"
#include "data/state/ride.h"
#include "script/start.h"
#include "world/movement.h"
#include "world/prepare_map.h"
#include "world/song.h"
#include "world/timers.h"

namespace quendral {
namespace {

// Where in its set the last pick stopped, whichever set that was.
int formcursor = 0;

// The vehicle's, else that of the leader's tile, else none.
int current_formation_set() {
    // Sets are stored counting from 1, so a stored 3 means index 2. A vehicle's 0 leaves the
    // choice to the tile, and a negative value rules battles out in meet_random_encounter.
    if (ride.riding && ride.vehicle.formation_set >= 1) return ride.vehicle.formation_set - 1;
    const Point tile = tile_of(leader_position());
    return read_map_byte(tile.x, tile.y, maptiles.width, foemapfile) - 1;
}

bool set_exists(const PlayState& play, int set) {
    return checkindex(set, play.battlerate, "random encounter", "formation set");
}

void meet(PlayState& play, int formation, int set) {
    if (const int script = gmap[MapField::InsteadOfBattleScript]; script >= 1) {
        trigger_script(script, "rand-battle", {formation, set + 1});
        return;
    }
    fight_battle(play, formation);
    rearm_timers();
    needf = 2;
}

}  // namespace

int pick_formation(int set) {
    const auto formations = LoadFormationSet(set).formations;
    // Without a filled entry the loop below would never end.
    if (std::ranges::max(formations) < 0) return none;
    const long double fraction = rnd();
    const int steps = floorint(fraction * randomnear(19, 27));
    // Stops at filled entry number steps + 1 after the cursor, passing over empty ones. With
    // entries 5, -1, 8, the cursor at 0 and steps 1, it passes 8 and returns 5.
    for (int found = 0; found <= steps;) {
        formcursor = (formcursor + 1) % static_cast<int>(formations.size());
        if (formations[formcursor] >= 0) ++found;
    }
    return formations[formcursor];
}

void reset_encounter_countdown(PlayState& play) {
    play.battlecountdown = randomnear(100, 60);
}

void count_encounter_step(PlayState& play) {
    if (needf != 0) return;
    if (const int set = current_formation_set(); set != none && set_exists(play, set)) {
        // Held at 0 because the battle test asks for exactly 0: a countdown of 4 and a rate of 6
        // give 0, not -2.
        play.battlecountdown = larger(play.battlecountdown - play.battlerate[set], 0);
    }
}

void meet_random_encounter(PlayState& play) {
    if (play.battlecountdown != 0 || suspended(Suspend::RandomBattles)) return;
    if (ride.riding && ride.vehicle.formation_set < 0) return;
    const int set = current_formation_set();
    if (set == none) return;
    // A missing or empty set brings no battle, yet the countdown starts again. The earlier returns
    // leave it at 0, so the battle comes once they no longer apply.
    const int formation = set_exists(play, set) ? pick_formation(set) : none;
    if (formation != none) meet(play, formation, set);
    reset_encounter_countdown(play);
}

void fight_battle(PlayState& play, int formation) {
    partydead = false;
    play.savedsong = cursong;
    play.battleresult = run_battle(formation, partydead) ? 1 : 0;
    play.battledone = true;
    prepare_map(play);
}

}  // namespace quendral
