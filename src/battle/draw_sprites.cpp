/*
 * Draws the fighters and attacks that are present or dying from back to front, then the damage
 * numbers over them. A sprite comes from its loaded frame set or, while legacybattledraw is on,
 * from the raw bytes of the legacy page. Both ways place it at x and y - z, but the legacy way has
 * no dissolve, so a dying enemy stays whole there.
 */
#include "battle/draw_sprites.h"

#include <algorithm>

#include "battle/captions.h"
#include "battle/pictures.h"
#include "core/video/pages.h"
#include "core/video/sprite_array.h"
#include "data/records/general.h"

namespace quendral {

namespace {

SpriteFrame dissolving(const SpriteFrame& frame, const EnemyDef& enemy, int ticks_left) {
    const int style =
        enemy.dissolve_style != none ? enemy.dissolve_style : gen[Gen::DefaultDissolve];
    const int total =
        enemy.dissolve_ticks != 0 ? enemy.dissolve_ticks : roundint(frame.width / 2.0L);
    // The dying countdown runs down while the dissolve runs up: a 50 pixel wide enemy with no
    // ticks of its own takes 25, and with 20 left it is at step 5.
    return dissolveframe(frame, total, total - ticks_left, Dissolve{style});
}

void draw_from_frames(int slot, const BattleState& battle) {
    const FightSprite& sprite = battle.sprites[slot];
    if (!sprite.picture.frames) return;
    const SpriteSet& frames = *sprite.picture.frames;
    SpriteFrame frame = frames[sprite.frame < std::ssize(frames) ? sprite.frame : 0];
    if (sprite.flip) frame = flipframex(frame);
    if (in_enemy_range(slot) && sprite.dying > 0 && !sprite.slides) {
        frame = dissolving(frame, battle.enemy(slot), sprite.dying);
    }
    drawframe(frame, sprite.picture.palette.get(), sprite.x, sprite.y - sprite.z, 1, true,
              drawpage);
}

void draw_from_legacy_page(int slot, const FightSprite& sprite) {
    const LegacyPlace place = legacy_place(slot);
    // Two pixels share a byte, so frame 3 of a 32 by 40 sprite starts 3 * 32 * 40 / 2 = 1920 bytes
    // in.
    const int offset = sprite.legacy_frame * sprite.width * sprite.height / 2;
    const SpriteArray picture =
        getspritebytes(offset, place.row, sprite.width, sprite.height, legacy_page);
    const auto draw = sprite.flip ? drawspritearrayflipped : drawspritearray;
    draw(picture, pal16[place.palette], sprite.x, sprite.y - sprite.z, drawpage, true);
}

}  // namespace

void draw_battle_sprites(BattleState& battle) {
    auto back_to_front = slot_run<0, sprite_count>;
    // Sorts by the bottom edge and leaves z out, so a fighter in the air keeps its depth; equal
    // edges stay in slot order.
    std::ranges::stable_sort(back_to_front, {}, [&](int slot) {
        return battle.sprites[slot].y + battle.sprites[slot].height;
    });
    for (int slot : back_to_front) {
        const FightSprite& sprite = battle.sprites[slot];
        if (!sprite.present && sprite.dying < 1) continue;
        if (legacybattledraw) {
            draw_from_legacy_page(slot, sprite);
        } else {
            draw_from_frames(slot, battle);
        }
    }
    draw_damage_numbers(battle);
}

}  // namespace quendral
