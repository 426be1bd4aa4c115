// Turns the plan of a place, drawn in letters, into a map's tiles, tilesets and walls:
//
//     .  ground         :  path or rug    ~  water       =  jetty
//     #  wall           ^  tunnel through a wall
//     T  oak            P  pine           b  bush        * ,  flowers
//     r  boulder        x  crystals       f  fence       i  signpost
//     o  barrel         c  counter        t  table       B  bed
//     s  shelf          h  hearth         L  the lantern tower
//     1 2 3  the doors of houses          C  the mouth of a cave
#pragma once

#include <string_view>

#include "gamebuilder/game.h"

namespace quendral::sample {

enum class Setting { Outdoors, Indoors, Underground };

// Jetties, the only places where a boat may land, have this terrain.
constexpr Terrain jetty_terrain = Terrain::B;

void lay_out(Game& game, Game::Map& map, Setting setting, std::string_view plan);

}  // namespace quendral::sample
