// What the game's data and state need from the layers above, which define these functions.
#pragma once

namespace quendral {

// The world. Each loader reads one part of a map from the game's own lumps.
void load_map_gmap(int map);
void load_map_npcs(int map);
void load_map_npc_defs(int map);
void load_map_tilemap(int map);
void load_map_passmap(int map);
void apply_map_settings();  // the tilesets, backdrop and edge tile that `gmap` asks for
void crop_leader_to_map();
void load_npc_graphics();
void load_party_sprites();

// Plot scripting.
void kill_scripts();

// The menus.
void close_all_menus();
void renamehero(int slot);

// The battle.
int exp_to_next_level(int level);

}  // namespace quendral
