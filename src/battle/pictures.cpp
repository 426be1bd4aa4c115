/*
 * Loads sprite pictures as frame sets or as raw bytes on the legacy page, and the backdrop onto
 * its own page.
 */
#include "battle/pictures.h"

#include "core/io/paths.h"
#include "core/io/records.h"
#include "core/util/log.h"
#include "core/video/page_file.h"
#include "core/video/sprite_array.h"
#include "data/records/palettes.h"

namespace quendral {

// Loading and drawing both ask here, so they agree on the place. Hero slot 1 starts at row 16 with
// palette 41; an enemy in slot 4 would start at row 24 + 40 = 64.
LegacyPlace legacy_place(int slot) {
    if (in_hero_range(slot)) return {16 * slot, 40 + slot};
    if (in_enemy_range(slot)) return {24 + 10 * slot, 40 + slot};
    return in_attack_sprite_range(slot) ? LegacyPlace{144, 53} : LegacyPlace{156, 52};
}

void load_legacy_picture(int slot, SpriteType type, int picture, int palette) {
    const SpriteShape shape = spriteshape(type);
    const LegacyPlace place = legacy_place(slot);
    // Sets the record size and the target page, so it has to come before the load.
    setrecordbuf({}, shape.record_bytes(), legacy_page);
    loadrecordbuf(lumpfile(shape.extension), picture, place.row);
    pal16[place.palette] = LoadPalette16(palette, type, picture);
}

void load_picture(int slot, SpriteType type, int picture, int palette,
                  std::string_view missing_frames, BattleState& battle) {
    FightSprite& sprite = battle.sprites[slot];
    sprite.picture = fetchsprite(type, picture, palette);
    // The size comes from the type, so it is set even when the frames cannot be read.
    sprite.width = spriteshape(type).width;
    sprite.height = spriteshape(type).height;
    sprite.frame = 0;
    if (!sprite.picture.frames) logdebug(missing_frames);
    if (!sprite.picture.palette) logdebug("Failed to load palette (#{})", slot);
}

void load_battle_backdrop(int backdrop) {
    loadpage(lumpfile(".mxs"), backdrop, backdrop_page);
}

}  // namespace quendral
