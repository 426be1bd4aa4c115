// Drawing the party and the NPCs where they stand on the map.
#pragma once

namespace quendral {

void draw_party();
void draw_npcs();

// For debugging: each NPC's kind and number on the screen, and all about them in the log.
void draw_npc_debug();
void dump_npcs();

}  // namespace quendral
