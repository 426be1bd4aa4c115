// A map's doors, and the links that say where they lead.
#pragma once

#include <array>
#include <string>

#include "core/io/file.h"
#include "core/io/words.h"
#include "core/util/numbers.h"

namespace quendral {

struct Door {
    int x = 0;  // tiles
    int y = 0;
    bool exists = false;
};
using Doors = std::array<Door, 100>;

struct DoorLink {
    int source = none;
    int destination = 0;
    int map = 0;
    int condition1 = 0;
    int condition2 = 0;
};
using DoorLinks = std::array<DoorLink, 200>;

constexpr int doors_words = 300;
void decode(ConstWords words, Doors& doors);
void encode(const Doors& doors, Words words);

// A missing file leaves the doors or links as they were.
void LoadDoors(const std::string& path, Doors& doors, int map);
void LoadMapDoors(int map, Doors& doors);
void LoadDoorLinks(const std::string& path, DoorLinks& links);

void SaveDoors(const std::string& path, const Doors& doors, int map);
void SaveDoorLinks(const std::string& path, const DoorLinks& links, bool with_header);
Bytes doorlinksimage(const DoorLinks& links);

}  // namespace quendral
