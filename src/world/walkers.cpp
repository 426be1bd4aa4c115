/*
 * Loads walking pictures and their palettes and draws single frames of them. Party members are
 * drawn from unpacked copies held here. An NPC kind is loaded both as such a copy and through the
 * sprite cache, and draw_npc picks one of the two by npcframes. The copies and pal16 share one
 * slot numbering, so a picture and its palette must be stored under the same slot.
 */
#include "world/walkers.h"

#include <array>
#include <span>

#include "core/io/paths.h"
#include "core/io/records.h"
#include "core/video/sprite_array.h"
#include "core/video/sprite_cache.h"
#include "data/host.h"
#include "data/records/palettes.h"
#include "data/state/current_map.h"
#include "data/state/party.h"

namespace quendral {
namespace {

constexpr SpriteShape shape = spriteshape(SpriteType::Walker);

// The party by rank, then the NPC kinds. `pal16` holds their palettes in the same order.
std::array<SpriteSet, active_slots + npc_kinds> copies;

int npc_slot(int kind) {
    return active_slots + kind;
}

// A picture that the game lacks is blank.
SpriteSet read_walker(int picture) {
    // The record holds the frames one after another, so frame n begins at n times the size of a
    // frame.
    const Bytes record =
        wordstobytes(readrecord(lumpfile(shape.extension), shape.record_bytes(), picture));
    SpriteSet frames;
    for (int frame = 0; frame < shape.frames; ++frame) {
        frames.push_back(unpackframe(std::span(record).subspan(frame * shape.frame_bytes()),
                                     shape.width, shape.height));
    }
    return frames;
}

int frame_number(Direction facing, int walk_frame) {
    // Each direction has two pictures in a row. With two ticks to a picture, a direction of
    // ordinal 2 at walk frame 3 gives 2 * 2 + 1 = 5.
    return 2 * ordinal(facing) + walk_frame / frames_per_picture;
}

void draw_copy(int slot, int frame, int x, int y, int page) {
    if (!copies[slot].empty()) drawframe(copies[slot][frame], &pal16[slot], x, y, 1, true, page);
}

}  // namespace

void load_party_sprites() {
    for (int rank = 0; rank < active_slots; ++rank) {
        // Clearing comes before the check for an empty rank, so a hero who has left is no longer
        // drawn: draw_copy skips an empty set.
        copies[rank].clear();
        const int slot = slot_at_rank(rank);
        if (slot == none) continue;
        const HeroStats& hero = herostat[slot];
        pal16[rank] = LoadPalette16(hero.walker_palette, SpriteType::Walker, hero.walker_picture);
        copies[rank] = read_walker(hero.walker_picture);
    }
}

void load_npc_picture(int kind) {
    const int picture = npctype[kind][NPCField::Picture];
    // Both sources are refreshed together, so switching npcframes does not bring up an old
    // picture.
    copies[npc_slot(kind)] = read_walker(picture);
    npcsprite[kind].frames = fetchspriteset(SpriteType::Walker, picture);
}

void load_npc_palette(int kind) {
    // Both palette lookups take the picture as well, so the picture word must be up to date before
    // this runs.
    const int picture = npctype[kind][NPCField::Picture];
    const int palette = npctype[kind][NPCField::Palette];
    pal16[npc_slot(kind)] = LoadPalette16(palette, SpriteType::Walker, picture);
    releasepalette16(npcsprite[kind].palette);
    npcsprite[kind].palette =
        fetchpalette16(lumpfile(".pal"), palette, SpriteType::Walker, picture);
}

void load_npc_graphics() {
    load_party_sprites();
    for (int kind = 0; kind < npc_kinds; ++kind) {
        load_npc_picture(kind);
        load_npc_palette(kind);
    }
}

void draw_party_member(int rank, Direction facing, int walk_frame, int x, int y, int page) {
    draw_copy(rank, frame_number(facing, walk_frame), x, y, page);
}

void draw_npc(const NPCInst& placed, int x, int y, int page) {
    const int frame = frame_number(placed.direction, placed.frame);
    if (npcframes) {
        drawsprite(npcsprite[placed.kind], frame, x, y, page);
    } else {
        draw_copy(npc_slot(placed.kind), frame, x, y, page);
    }
}

}  // namespace quendral
