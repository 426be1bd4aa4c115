/*
 * Loads and saves doors and door links through one field list each, which Codec runs in either
 * direction. The doors of all maps share a file with one record per map, while links fill a file
 * of their own, with or without a BSAVE header. Loading changes the caller's array in place.
 */
#include "data/records/door.h"

#include "core/io/bsave.h"
#include "core/io/files.h"
#include "core/io/paths.h"
#include "core/util/log.h"
#include "data/records/codec.h"
#include "data/records/general.h"
#include "data/records/lump_io.h"

namespace quendral {
namespace {

// 200 links of 5 fields each, so it has to grow with either.
constexpr int door_links_words = 1000;
constexpr int first_version_with_doors = 2;

// Doors and links are both stored a field at a time: all the x, then all the y, and so on.
void door_fields(Codec codec, Doors& doors) {
    // The length of a column is the number of doors. With 100 of them, door 7 has its x in word 7,
    // its y in word 107 and its flag in word 207.
    const int column = static_cast<int>(doors.size());
    for (int i = 0; i < column; ++i) {
        Door& door = doors[i];
        int bits = door.exists ? 1 : 0;
        codec.number(i, door.x);
        codec.number(column + i, door.y, 1);
        codec.number(2 * column + i, bits);
        // Only the lowest bit counts, so a stored 3 means that the door exists. Saving writes a
        // plain 0 or 1, and any other bits are lost.
        door.exists = (bits & 1) != 0;
    }
}

void link_fields(Codec codec, DoorLinks& links) {
    const int column = static_cast<int>(links.size());
    for (int i = 0; i < column; ++i) {
        codec.number(i, links[i].source);
        codec.number(column + i, links[i].destination);
        codec.number(2 * column + i, links[i].map);
        codec.number(3 * column + i, links[i].condition1);
        codec.number(4 * column + i, links[i].condition2);
    }
}

Bytes link_columns(const DoorLinks& links) {
    std::array<int, door_links_words> words{};
    encodefields(link_fields, links, words);
    return wordstobytes(words);
}

}  // namespace

void decode(ConstWords words, Doors& doors) {
    decodefields(door_fields, words, doors);
}

void encode(const Doors& doors, Words words) {
    encodefields(door_fields, doors, words);
}

void LoadDoors(const std::string& path, Doors& doors, int map) {
    if (isfile(path)) decode(readrecord(path, 2 * doors_words, map), doors);
}

void SaveDoors(const std::string& path, const Doors& doors, int map) {
    savefields(doors, path, doors_words, map);
}

void LoadMapDoors(int map, Doors& doors) {
    // In a game of an older format the doors stay as the caller passed them, even if the file is
    // there.
    if (gen[Gen::FormatVersion] >= first_version_with_doors) {
        LoadDoors(lumpfile(".dox"), doors, map);
    }
}

void LoadDoorLinks(const std::string& path, DoorLinks& links) {
    if (isfile(path)) {
        decodefields(link_fields, readbsavewords(path, door_links_words), links);
    } else {
        logdebug("couldn't load {}", path);
    }
}

void SaveDoorLinks(const std::string& path, const DoorLinks& links, bool with_header) {
    replacelump(path, with_header ? doorlinksimage(links) : link_columns(links));
}

Bytes doorlinksimage(const DoorLinks& links) {
    return bsaveimage(link_columns(links));
}

}  // namespace quendral
