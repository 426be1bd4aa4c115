/*
 * Maps a script's reference to an index into npc, by arithmetic or by search.
 */
#include "script/npc_reference.h"

#include "data/state/current_map.h"

namespace quendral {

int resolve_npc_ref(int reference, int copy) {
    if (inrange(reference, -max_npcs, -1)) return -1 - reference;
    int seen = 0;
    for (int instance = 0; instance < max_npcs; ++instance) {
        const NPCInst& one = npc[instance];
        // Only matches raise the count: with matches at 2 and 7, copy 1 gives 7.
        if (one.visible() && one.kind == reference && seen++ == copy) return instance;
    }
    return none;
}

}  // namespace quendral
