// The walking pictures of the party and of the map's NPCs.
#pragma once

#include "data/host.h"
#include "data/records/direction.h"

namespace quendral {

// After one kind's picture or palette word has changed.
void load_npc_picture(int kind);
void load_npc_palette(int kind);

// `walk_frame` counts 0..3, two ticks to a picture.
void draw_party_member(int rank, Direction facing, int walk_frame, int x, int y, int page);

}  // namespace quendral
