/*
 * Clears the global game state and fills in what a new game starts with. `resetgamestate` reloads
 * the general data and blanks the rest, and `initnewgame` then takes the gold and the start
 * position from that data. In the other order the reset would wipe out the starting gold and the
 * front of the trail.
 */
#include "data/state/new_game.h"

#include <algorithm>

#include "core/io/bsave.h"
#include "core/io/paths.h"
#include "data/host.h"
#include "data/records/general.h"
#include "data/saves/map_state.h"
#include "data/saves/save_file.h"
#include "data/state/camera_position.h"
#include "data/state/current_map.h"
#include "data/state/inventory.h"
#include "data/state/party.h"
#include "data/state/ride.h"
#include "data/state/script_memory.h"
#include "data/state/shop_stock.h"
#include "data/state/shown_box.h"
#include "data/state/tags.h"
#include "data/state/trail.h"

namespace quendral {
namespace {

constexpr int default_string_color = 15;

void reset_position() {
    trailx[0] = 0;
    traily[0] = 0;
    traildir[0] = Direction::Up;
    camerax = 0;
    cameray = 0;
    ride = {};
}

void reset_party() {
    // Filled with `none` and not 0, because 0 is the number of a hero.
    party.fill(none);
    heroname.fill({});
    herostat.fill({});
    equipment.fill(no_equipment);
    spelllist.fill(no_spells);
    levelmp.fill({});
    battlemenu.fill({});
    heroexp.fill({});
    partylock.fill(false);
}

void reset_belongings() {
    gold = 0;
    ClearInventory(inventory);
    shopstock.fill({});
}

void reset_story() {
    // Clears only the first `saved_tag_words` words; tags beyond them keep their values.
    std::fill_n(tag.words.begin(), saved_tag_words, 0);
    global.fill(0);
    strslot.fill({.color = default_string_color});
    boxshown = box_closed;
    shownbox.look = {};
}

}  // namespace

void reload_gen() {
    loadbsave(lumpfile(".gen"), gen.values, "General data is missing from " + lumpprefix);
}

void resetgamestate() {
    reload_gen();
    reset_position();
    reset_party();
    reset_belongings();
    reset_story();
    // The `extra` values of each NPC survive even this reset.
    ClearNPCInsts(npc);
    close_all_menus();
    deletestatefiles();
    kill_scripts();
    npcsprite.fill({});
}

void initnewgame() {
    lastslot = none;
    ClearInventory(inventory);
    gold = gen[Gen::StartGold];
    herospeed.fill(default_hero_speed);
    // Map tiles become pixels here. The whole trail gets the start position, so whoever is placed
    // further back along it starts on the leader's tile.
    trailx.fill(gen[Gen::StartX] * tile_size);
    traily.fill(gen[Gen::StartY] * tile_size);
    traildir.fill(Direction::Down);
}

}  // namespace quendral
