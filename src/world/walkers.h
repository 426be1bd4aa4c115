// The walking pictures of the party and of the map's NPCs.
#pragma once

#include "data/records/direction.h"
#include "data/records/npc.h"

namespace quendral {

// NPCs are drawn from the sprite cache, or else from copies like the party's. A debug key switches.
inline bool npcframes = true;

// After one kind's picture or palette word has changed.
void load_npc_picture(int kind);
void load_npc_palette(int kind);

// `walk_frame` counts 0..3, two ticks to a picture.
void draw_party_member(int rank, Direction facing, int walk_frame, int x, int y, int page);
void draw_npc(const NPCInst& placed, int x, int y, int page);

}  // namespace quendral
