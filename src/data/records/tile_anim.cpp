/*
 * Converts a tileset's animation record to and from two patterns of 20 words, the second starting
 * at word 20.
 */
#include "data/records/tile_anim.h"

#include "core/io/paths.h"
#include "data/records/codec.h"
#include "data/records/lump_io.h"

namespace quendral {
namespace {

void pattern_fields(Codec codec, TileAnimPattern& pattern) {
    codec.number(0, pattern.start_tile);
    codec.number(1, pattern.halt_condition);
    // The nine ops lie together in words 2 to 10 and their arguments in 11 to 19: steps[3] uses
    // words 5 and 14.
    for (int i = 0; i < std::ssize(pattern.steps); ++i) {
        codec.number(2 + i, pattern.steps[i].op);
        codec.number(11 + i, pattern.steps[i].argument);
    }
}

void fields(Codec codec, TileAnim& anim) {
    pattern_fields(codec, anim[0]);
    pattern_fields(codec.from(20), anim[1]);
}

}  // namespace

void decode(ConstWords words, TileAnim& anim) {
    decodefields(fields, words, anim);
}

void encode(const TileAnim& anim, Words words) {
    encodefields(fields, anim, words);
}

TileAnim LoadTileAnim(int tileset) {
    // readrecord counts bytes, 80 here, while savefields counts words.
    return decoded<TileAnim>(readrecord(lumpfile(".tap"), 2 * tile_anim_words, tileset));
}

void SaveTileAnim(int tileset, const TileAnim& anim) {
    savefields(anim, lumpfile(".tap"), tile_anim_words, tileset);
}

}  // namespace quendral
