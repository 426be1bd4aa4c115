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

// Warns of a data format too old or too new. The game is played all the same.
void versioncheck(int version);

// Says on the console why the play folder cannot be used.
void tempfolderwarning();

}  // namespace quendral
