#include "world/npc_use.h"

#include <optional>

#include "core/util/log.h"
#include "data/state/auto_tags.h"
#include "data/state/current_map.h"
#include "data/state/inventory.h"
#include "data/state/shown_box.h"
#include "data/state/tags.h"
#include "data/state/trail.h"
#include "script/npc_reference.h"
#include "script/start.h"
#include "world/movement.h"
#include "world/text_box.h"
#include "world/vehicles.h"

namespace quendral {
namespace {

// Where the NPC being talked to was looking before it turned to the leader.
std::optional<Direction> talkdir;

// Whether the NPC is on that spot, or on its way there. One that is just leaving it turns back.
bool catch_at(NPCInst& placed, Point spot) {
    if (placed.position() == spot) return true;
    const bool between_columns = placed.x % tile_size != 0;
    const bool between_rows = placed.y % tile_size != 0;
    if (between_columns == between_rows) return false;

    const Point to = cropped_pixel({placed.x - placed.walkx, placed.y - placed.walky});
    if (to == spot) return true;
    const Point back{sign(placed.walkx) * tile_size, sign(placed.walky) * tile_size};
    if (cropped_pixel({to.x + back.x, to.y + back.y}) != spot) return false;
    placed.walkx -= back.x;
    placed.walky -= back.y;
    return true;
}

int catch_npc_ahead() {
    const Point spot = step_position(leader_position(), traildir[0], tile_size);
    for (int instance = 0; instance < max_npcs; ++instance) {
        NPCInst& placed = npc[instance];
        if (placed.visible() && !carries_party(instance) &&
            activation(placed) != Activation::StepOn && catch_at(placed, spot)) {
            return instance;
        }
    }
    return none;
}

bool usable(int instance) {
    if (!checkindex(instance, npc, "use_npc", "NPC")) return false;
    if (!npc[instance].visible()) logdebug("use_npc: NPC {} is not on the map", instance);
    return npc[instance].visible();
}

void face_leader(NPCInst& placed, UseCause cause) {
    talkdir.reset();
    const bool turns = npctype[placed.kind][NPCField::Facing] < ordinal(Facing::Never);
    if (cause == UseCause::Script || !turns) return;
    talkdir = placed.direction;
    placed.direction = turned(traildir[0], 2);
}

}  // namespace

void use_npc(PlayState& play, UseCause cause, int instance) {
    if (cause == UseCause::Key) {
        talknpc = instance = catch_npc_ahead();
        if (instance == none) return;
    }
    if (!usable(instance)) return;
    talknpc = instance;
    const NPCDef& kind = npctype[npc[instance].kind];

    if (kind[NPCField::Item] != 0) additem(kind[NPCField::Item] - 1, 1);
    face_leader(npc[instance], cause);
    if (kind[NPCField::OneTimeUse] >= 1) settag(one_time_tags + kind[NPCField::OneTimeUse], true);
    if (kind[NPCField::Script] >= 1) {
        trigger_script(kind[NPCField::Script], "NPC",
                       {kind[NPCField::ScriptArgument], reference_to_npc(instance)});
    }
    if (kind[NPCField::Vehicle] != 0) mount_vehicle(kind[NPCField::Vehicle] - 1, instance);

    const int box = kind[NPCField::TextBox];
    boxnum = box;
    if (box >= 1) prepare_text_box(play, box);
    setautotags();
    // Without a box nobody is being talked to. A negative word shows none either, and would
    // otherwise hold the NPC still for good, with no box to dismiss.
    if (box < 1) talknpc = none;
    // With a text box, an NPC that vanishes on use stays until the box is dismissed.
    if (boxnum == 0) refresh_npc_visibility();
}

void end_talk() {
    if (talknpc != none && talkdir && npc[talknpc].visible()) {
        NPCInst& placed = npc[talknpc];
        if (npctype[placed.kind][NPCField::Facing] == ordinal(Facing::FaceHeroAndBack)) {
            placed.direction = *talkdir;
        }
    }
    talknpc = none;
}

Activation activation(const NPCInst& placed) {
    return static_cast<Activation>(npctype[placed.kind][NPCField::Activation]);
}

bool obstructs(const NPCInst& placed) {
    return activation(placed) < Activation::StepOn;
}

bool touches_leader(const NPCInst& placed) {
    return activation(placed) == Activation::Touch &&
           within_tile(placed.position(), leader_position());
}

}  // namespace quendral
