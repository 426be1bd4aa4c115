/*
 * Copies parts of the current map's live state to temporary files and puts them back later. A
 * table gives each part a file ending, a function to save it, one to load it and one to take it
 * from the game instead; saving, loading and deleting walk that table and skip the parts not asked
 * for. A load function answers false before it has touched the live state, so the caller can still
 * choose what to do about that part.
 */
#include "data/saves/map_state.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "core/io/bsave.h"
#include "core/io/files.h"
#include "core/io/paths.h"
#include "core/util/log.h"
#include "data/host.h"
#include "data/records/game_file.h"
#include "data/records/tile_file.h"
#include "data/saves/work_files.h"
#include "data/state/current_map.h"

namespace quendral {
namespace {

// These name the files and also tell deletestatefiles which ones to remove. Different prefixes
// keep map 12 and script state 12 apart.
constexpr std::string_view map_prefix = "map";
constexpr std::string_view script_prefix = "state";
// Has to match the values that SaveStateNPCInsts writes for an NPC, or loading would ask for the
// wrong amount.
constexpr int npc_values = 9;

// Gives a path without its ending, such as map12 in the temp folder; callers add the ending of the
// part.
std::string mapstatefile(int number, StateKind kind) {
    return fmt::format("{}{}{}", tempdir, kind == StateKind::Map ? map_prefix : script_prefix,
                       number);
}

// The files never outlive the run, so they hold its ints as they are.
void writeints(const std::string& path, ConstWords values) {
    Bytes bytes(values.size_bytes());
    std::memcpy(bytes.data(), values.data(), bytes.size());
    if (!File::create(path).write(bytes)) logdebug("SaveMapState: could not write {}", path);
}

// All or nothing: a file with too few bytes gives no values, so a part is not restored by halves.
std::optional<std::vector<int>> readints(const std::string& path, std::size_t count) {
    Bytes bytes(count * sizeof(int));
    if (File::open_read(path).read(bytes) < bytes.size()) return std::nullopt;
    std::vector<int> values(count);
    std::memcpy(values.data(), bytes.data(), bytes.size());
    return values;
}

void SaveStateGeneral(const std::string& path) {
    writeints(path, gmap.values);
}

bool LoadStateGeneral(const std::string& path, int /*map*/) {
    const auto values = readints(path, map_words);
    if (!values) return false;
    // The settings are applied from the values just copied, so the copy comes first.
    std::ranges::copy(*values, gmap.values.begin());
    apply_map_settings();
    return true;
}

void SaveStateNPCInsts(const std::string& path) {
    std::vector<int> values;
    for (const NPCInst& one : npc) {
        values.insert(values.end(),
                      {one.x, one.y, one.walkx, one.walky, one.id(), ordinal(one.direction),
                       one.frame, one.extra[0], one.extra[1]});
    }
    writeints(path, values);
}

bool LoadStateNPCInsts(const std::string& path, int /*map*/) {
    const auto values = readints(path, max_npcs * npc_values);
    if (!values) return false;
    // One cursor runs through the whole file, so the fields must be taken in the order in which
    // they were saved. The values of npc[2] start at 18. The id, direction and frame go through
    // functions instead of being stored raw.
    auto next = values->begin();
    for (NPCInst& one : npc) {
        for (int* field : {&one.x, &one.y, &one.walkx, &one.walky}) *field = *next++;
        one.set_id(*next++);
        one.direction = storeddirection(*next++);
        one.set_frame(*next++);
        for (int& extra : one.extra) extra = *next++;
    }
    refresh_npc_visibility();
    return true;
}

void SaveStateNPCDefs(const std::string& path) {
    std::vector<int> values;
    for (const NPCDef& kind : npctype) {
        values.insert(values.end(), kind.values.begin(), kind.values.end());
    }
    writeints(path, values);
}

bool LoadStateNPCDefs(const std::string& path, int /*map*/) {
    const auto values = readints(path, npc_kinds * npc_words);
    if (!values) return false;
    auto next = values->begin();
    for (NPCDef& kind : npctype) {
        for (int& value : kind.values) value = *next++;
    }
    // Visibility and graphics are renewed once the whole array is in place, not kind by kind.
    refresh_npc_visibility();
    load_npc_graphics();
    return true;
}

// A grid file's width and height, as stored.
std::optional<Bytes> gridsize(const std::string& path) {
    File file = File::open_read(path);
    file.seek(bsave_header_size);
    Bytes size(4);
    if (file.read(size) < size.size()) return std::nullopt;
    return size;
}

// A script's state may have been kept on another map.
bool fitsmap(const std::string& path, int map, MapLump lump) {
    const auto size = gridsize(path);
    // The first test matters: two unreadable files would both give no size and compare as equal. A
    // state of 20x15 tiles is refused on a map of 40x30, and the part then counts as not kept.
    return size && size == gridsize(mapfilename(map, lump));
}

void SaveStateTileMap(const std::string& path) {
    SaveTileMap(path, maptiles);
}

bool LoadStateTileMap(const std::string& path, int map) {
    if (!fitsmap(path, map, MapLump::Tiles)) return false;
    maptiles = LoadTileMap(path, map_layers);
    // Needs the new maptiles in place, as it fits the leader to the map.
    crop_leader_to_map();
    return true;
}

void SaveStatePassMap(const std::string& path) {
    SaveTileMap(path, mappass);
}

bool LoadStatePassMap(const std::string& path, int map) {
    if (!fitsmap(path, map, MapLump::Passability)) return false;
    mappass = LoadTileMap(path, 1);
    return true;
}

// One row per part. load_from_game is called just for a map's own state, when load has answered
// false.
struct StatePart {
    MapPart part;
    const char* ending;
    void (*save)(const std::string& path);
    bool (*load)(const std::string& path, int map);  // false: nothing usable was kept
    void (*load_from_game)(int map);
};

// Rows stand in the order of MapPart, which is the order of loading. An ending must keep its .tmp,
// or deletestatefiles would pass the file by.
constexpr std::array<StatePart, 5> state_parts{{
    {MapPart::General, "_map.tmp", SaveStateGeneral, LoadStateGeneral, load_map_gmap},
    {MapPart::NPCs, "_l.tmp", SaveStateNPCInsts, LoadStateNPCInsts, load_map_npcs},
    {MapPart::NPCKinds, "_n.tmp", SaveStateNPCDefs, LoadStateNPCDefs, load_map_npc_defs},
    {MapPart::Tiles, "_t.tmp", SaveStateTileMap, LoadStateTileMap, load_map_tilemap},
    {MapPart::Passability, "_p.tmp", SaveStatePassMap, LoadStatePassMap, load_map_passmap},
}};

}  // namespace

// What is saved is the current map, whatever the number; the number goes into the file name alone.
void SaveMapState(int number, MapParts parts, StateKind kind) {
    for (const StatePart& one : state_parts) {
        if (parts.has(one.part)) one.save(mapstatefile(number, kind) + one.ending);
    }
}

void LoadMapState(int number, MapParts parts, StateKind kind, int map) {
    for (const StatePart& one : state_parts) {
        if (!parts.has(one.part)) continue;
        // The number picks the file, while the map gives the size to compare with and the lumps to
        // fall back on.
        const bool kept = one.load(mapstatefile(number, kind) + one.ending, map);
        if (!kept && kind == StateKind::Map) one.load_from_game(map);
    }
}

// Removes a map's own state; what scripts have kept stays until deletestatefiles.
void DeleteMapState(int map, MapParts parts) {
    for (const StatePart& one : state_parts) {
        if (parts.has(one.part)) deletefile(mapstatefile(map, StateKind::Map) + one.ending);
    }
}

void deletestatefiles() {
    deletefilesnamed(tempdir, [](std::string_view name) {
        return name.ends_with(".tmp") &&
               (name.starts_with(map_prefix) || name.starts_with(script_prefix));
    });
}

}  // namespace quendral
