/*
 * Converts a map's NPC kinds and placed NPCs between memory and their lumps. One field function
 * per table serves both directions: the loaders run it over the words of a file, and the image
 * functions run it to fill words that become BSAVE bytes. The accessors at the end reach a kind's
 * fields by word number and log a number out of range.
 */
#include "data/records/npc.h"

#include <vector>

#include "core/io/bsave.h"
#include "core/util/log.h"
#include "core/video/tile_map.h"
#include "data/records/codec.h"
#include "data/records/lump_io.h"

namespace quendral {
namespace {

constexpr int kinds_words = npc_kinds * npc_words;
constexpr int placements_words = 5 * max_npcs;

void kind_fields(Codec codec, NPCDefs& kinds) {
    // Kinds lie one after another, so kind 2 starts at word 30.
    for (int i = 0; i < npc_kinds; ++i) codec.numbers(i * npc_words, kinds[i].values);
}

// Stored a field at a time: all the x, then all the y, and so on.
void placement_fields(Codec codec, NPCInsts& npcs) {
    for (int i = 0; i < max_npcs; ++i) {
        NPCInst& npc = npcs[i];
        // Files hold whole tiles, so pixels into a step are lost. Rounding down puts x = -1 in
        // tile -1 rather than 0.
        Point tile{floordiv(npc.x, tile_size), floordiv(npc.y, tile_size)};
        int id = npc.id();
        int direction = ordinal(npc.direction);
        int frame = npc.frame;
        codec.number(i, tile.x);
        codec.number(max_npcs + i, tile.y, 1);
        // With 300 slots, NPC 2 has its x at word 2, y at 302, id at 602, direction at 902 and
        // frame at 1202.
        codec.number(2 * max_npcs + i, id);
        codec.number(3 * max_npcs + i, direction);
        codec.number(4 * max_npcs + i, frame);
        npc.x = tile.x * tile_size;
        npc.y = tile.y * tile_size;
        npc.set_id(id);
        npc.direction = storeddirection(direction);
        npc.set_frame(frame);
    }
}

template <class Table>
Bytes lump_image(FieldList<Table> fields, const Table& table, int word_count) {
    std::vector<int> words(word_count);
    encodefields(fields, table, words);
    return bsaveimage(wordstobytes(words));
}

bool is_field(int word) {
    return inrange(word, 0, npc_words - 1);
}

}  // namespace

int NPCInst::id() const {
    // The added 1 leaves 0 for a free slot and lets the sign carry the hidden state: kind 4 is 5,
    // or -5 while hidden.
    return hidden ? -(kind + 1) : kind + 1;
}

void NPCInst::set_id(int stored) {
    // A refused id becomes 0, which the next lines turn into a free slot that is not hidden.
    if (!checkrange(stored, -npc_kinds, npc_kinds, "NPC", "id")) stored = 0;
    kind = magnitude(stored) - 1;
    hidden = stored < 0;
}

void NPCInst::set_frame(int stored) {
    frame = checkrange(stored, 0, walk_frames - 1, "NPC", "frame") ? stored : 0;
}

NPCDefs LoadNPCDefs(const std::string& path) {
    NPCDefs kinds;
    decodefields(kind_fields, readbsavewords(path, kinds_words), kinds);
    // Only 3 is changed, so a speed of 10 written by npcdefsimage loads as 10 again.
    for (NPCDef& kind : kinds) kind[NPCField::Speed] = storedspeed(kind[NPCField::Speed]);
    return kinds;
}

NPCInsts LoadNPCInsts(const std::string& path) {
    NPCInsts npcs;
    decodefields(placement_fields, readbsavewords(path, placements_words), npcs);
    return npcs;
}

Bytes npcdefsimage(const NPCDefs& kinds) {
    return lump_image(kind_fields, kinds, kinds_words);
}

Bytes npcinstsimage(const NPCInsts& npcs) {
    return lump_image(placement_fields, npcs, placements_words);
}

int getnpcfield(const NPCDef& def, int word) {
    if (is_field(word)) return def.values[word];
    logdebug("Attempt to read NPC data out-of-range. offset={}", word);
    return 0;
}

void setnpcfield(NPCDef& def, int word, int value) {
    if (is_field(word)) {
        def.values[word] = value;
    } else {
        logdebug("Attempt to write NPC data out-of-range. offset={} value={}", word, value);
    }
}

int read_npc_int(const NPCDef& def, int word) {
    if (is_field(word)) return def.values[word];
    logdebug("read_npc_int: {} is an invalid integer offset", word);
    return 0;
}

void write_npc_int(NPCDef& def, int word, int value) {
    if (is_field(word)) {
        def.values[word] = value;
    } else {
        logdebug("write_npc_int: {} is an invalid integer offset", word);
    }
}

}  // namespace quendral
