/*
 * Swaps one map for another: what the old map wants kept is saved, the new map's record, music,
 * tiles, NPCs, formation sets and doors are brought in, then the party is settled and a script may
 * start. The record in `gmap` steers much of this, so its replacement early in `prepare_map`
 * divides the work on the old map from that on the new. The return from a battle takes the same
 * path, but `battledone` leaves the NPCs, the ride and the trail as they stand.
 */
#include "world/prepare_map.h"

#include <string>

#include <fmt/core.h>

#include "core/io/files.h"
#include "core/ui/fatal.h"
#include "data/host.h"
#include "data/records/game_file.h"
#include "data/records/general.h"
#include "data/records/names.h"
#include "data/state/auto_tags.h"
#include "data/state/current_map.h"
#include "data/state/ride.h"
#include "data/state/trail.h"
#include "script/start.h"
#include "world/heroes.h"
#include "world/map_lumps.h"
#include "world/npc_use.h"
#include "world/song.h"
#include "world/vehicles.h"

namespace quendral {
namespace {

// The parts of a map that one of its words says how to keep between visits.
struct KeptParts {
    MapField mode;
    MapParts parts;
};
constexpr KeptParts npc_parts{MapField::NPCStateMode, {MapPart::NPCs, MapPart::NPCKinds}};
constexpr KeptParts tile_parts{MapField::TileStateMode, {MapPart::Tiles, MapPart::Passability}};

constexpr int music_goes_on = -1;

// `gmap` is still the record of the map being left.
void keep_state_of(int map) {
    for (const auto& [mode, parts] : {npc_parts, tile_parts}) {
        // Saving asks for exactly Keep, while `load_kept_or_fresh` reads kept state back for any
        // mode below Ignore.
        if (gmap[mode] == ordinal(StateMode::Keep)) SaveMapState(map, parts, StateKind::Map);
    }
}

void load_kept_or_fresh(int map, const KeptParts& kept) {
    if (gmap[kept.mode] >= ordinal(StateMode::Ignore)) {
        load_map_parts(map, kept.parts);
    } else {
        LoadMapState(map, kept.parts, StateKind::Map, map);
    }
}

void open_formation_sets(int map) {
    const std::string path = mapfilename(map, MapLump::FormationSets);
    if (isfile(path)) {
        foemapfile = File::open_read(path);
    } else {
        showfatal(fmt::format("Oh no! Map{} foemap is missing", map));
    }
}

void settle_party(PlayState& play) {
    if (!play.battledone && !play.keepvehicle) dismount_vehicle(play);
    if (!play.battledone && !play.keeptrail) collapse_trail();
    if (play.keeptrail) {
        respace_trail();
        walkx[0] = walky[0] = 0;
        herospeed[0] = default_hero_speed;
        resume_ride();
    }
    // Comes after the trail's branch, whose default speed would otherwise replace the vehicle's.
    if (play.keepvehicle && ride.riding) {
        set_party_height(ride.vehicle.elevation);
        herospeed[0] = storedspeed(ride.vehicle.speed);
    }
}

void start_map_script(const PlayState& play) {
    if (play.battledone) {
        // The return from a battle never falls through to the autorun script, even when the map
        // has no after-battle script.
        if (const int script = gmap[MapField::AfterBattleScript]; script >= 1) {
            trigger_script(script, "afterbattle", {play.battleresult});
        }
    } else if (const int script = gmap[MapField::AutorunScript]; script >= 1) {
        trigger_script(script, "map", {gmap[MapField::AutorunArgument]});
    }
}

}  // namespace

void play_map_music(const PlayState& play, bool back_to_saved) {
    const int stored = gmap[MapField::Song];
    if (stored < 0 && !back_to_saved) return;
    // Songs are stored one up: 5 plays song 4, 0 gives -1 and so silence, and a negative value
    // lets the music go on.
    const int song = stored < 0 ? play.savedsong : stored - 1;
    if (song < 0) {
        stop_song();
    } else {
        play_song(song);
    }
}

void prepare_map(PlayState& play) {
    const int map = play.curmap;
    if (play.leftmap >= 0) keep_state_of(play.leftmap);
    play.leftmap = map;

    LoadMapState(map, {MapPart::General}, StateKind::Map, map);
    if (!suspended(Suspend::MapMusic)) {
        play_map_music(play, play.battledone && gmap[MapField::Song] == music_goes_on);
    }
    play.maptitle = mapname(map);
    load_kept_or_fresh(map, tile_parts);
    if (play.battledone) {
        load_party_sprites();
    } else {
        play.titleticks = gmap[MapField::TitleTicks];
        load_kept_or_fresh(map, npc_parts);
    }
    open_formation_sets(map);
    LoadMapDoors(map, play.mapdoors);

    settle_party(play);
    talknpc = none;
    setautotags();
    start_map_script(play);
    // Cleared last, since the steps above read them; each request holds for one map entry.
    play.battledone = play.keepvehicle = play.keeptrail = false;
}

}  // namespace quendral
