/*
 * Shows or hides placed NPCs by the tags their kinds name, and empties NPC slots.
 */
#include "data/state/current_map.h"

#include "data/state/tags.h"

namespace quendral {
namespace {

bool appears(const NPCDef& kind) {
    return tagcondition(kind[NPCField::AppearCondition1], true) &&
           tagcondition(kind[NPCField::AppearCondition2], true) &&
           !tagcondition(one_time_tags + kind[NPCField::OneTimeUse], false);
}

}  // namespace

void refresh_npc_visibility() {
    for (NPCInst& placed : npc) {
        if (placed.exists()) placed.hidden = !appears(npctype[placed.kind]);
    }
}

void ClearNPCInsts(NPCInsts& npcs) {
    // Assigns a fresh NPC that takes over only `extra`, so every other field returns to its
    // default.
    for (NPCInst& placed : npcs) placed = {.extra = placed.extra};
}

}  // namespace quendral
