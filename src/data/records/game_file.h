// Finding the lumps of the open game.
#pragma once

#include <string>
#include <string_view>

namespace quendral {

// Sets `lumpprefix` and the window's title from the unpacked game.
void setlumpprefix();

std::string gamedisplayname(std::string_view fallback);

enum class MapLump : char {
    Tiles = 't',
    Passability = 'p',
    FormationSets = 'e',
    NPCs = 'l',
    NPCKinds = 'n',
    DoorLinks = 'd'
};
std::string mapfilename(int map, MapLump lump);

}  // namespace quendral
