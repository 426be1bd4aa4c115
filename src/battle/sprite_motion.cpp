/*
 * Advances poses, movement, attack animation and deaths by one tick, working on the sprites of the
 * shared BattleState. The order in move_sprites matters: heroes get their ordinary pose first and
 * deaths come last, so the dead pose overrides the weak one that a hero without HP would otherwise
 * show.
 */
#include "battle/sprite_motion.h"

#include <span>

#include "battle/pictures.h"
#include "core/util/random.h"
#include "core/video/pages.h"

namespace quendral {

namespace {

void animate_hero(int slot, BattleState& battle) {
    FightSprite& sprite = battle.sprites[slot];
    // Flipping the lowest bit swaps stand (0) and step (1).
    if (sprite.walking && battle.blink) sprite.show_frame(sprite.frame ^ pose::step);
    if (battle.fighting()) {
        // The attacker is left out, so that a weak hero still shows the poses of its attack.
        if (slot != battle.attack.attacker && battle.stats(slot).weak()) {
            sprite.show_frame(pose::weak);
        }
    } else if (battle.alive(slot) && !battle.blink) {
        sprite.show_frame(sprite.frame == pose::stand ? pose::raised : pose::stand);
    }
}

// With ticks -3 and step 5 the coordinate falls by 5 on three ticks, 15 in all. At 0 ticks the
// sign is 0 and nothing moves.
void advance(int& coordinate, Motion& motion) {
    coordinate += sign(motion.ticks) * motion.step;
    motion.ticks -= sign(motion.ticks);
}

std::span<const int> cycle_frames(FrameCycle cycle) {
    // Static, because the returned span points into these arrays. Each number is listed twice in a
    // row, which holds a frame for two ticks.
    static constexpr std::array forward{0, 0, 1, 1, 2, 2};
    static constexpr std::array backward{2, 2, 1, 1, 0, 0};
    static constexpr std::array oscillating{0, 0, 1, 1, 2, 2, 1, 1};
    static constexpr std::array still{0};
    switch (cycle) {
        case FrameCycle::Forward: return forward;
        case FrameCycle::Backward: return backward;
        case FrameCycle::Oscillate: return oscillating;
        default: return still;
    }
}

void cycle_frame(FightSprite& sprite, FrameCycle cycle) {
    if (cycle == FrameCycle::Random) {
        constexpr int frames = spriteshape(SpriteType::Attack).frames;
        sprite.frame = randombelow(frames);
        sprite.legacy_frame = randombelow(frames);
        return;
    }
    const std::span<const int> frames = cycle_frames(cycle);
    // The remainder keeps the index in range even if the position was left by a longer cycle.
    sprite.cycle_position = (sprite.cycle_position + 1) % frames.size();
    sprite.show_frame(frames[sprite.cycle_position]);
}

// The legacy drawing has no dissolves: the stored picture itself is eaten away.
void erode_legacy_picture(int slot, const FightSprite& sprite) {
    VideoPage& page = videopage(legacy_page);
    const int start = legacy_place(slot).row * page_width;
    // A sprite 32 pixels wide loses up to 17 bytes a tick; the same byte may be drawn twice.
    for (int bytes = roundint(sprite.width * 0.5L) + 1; bytes > 0; --bytes) {
        page[start + randombelow(sprite.width * sprite.height / 2)] = 0;
    }
}

void advance_death(int slot, FightSprite& sprite) {
    if (in_hero_range(slot)) {
        // Returning here skips the countdown below, so a dead hero keeps this pose until dying is
        // reset elsewhere.
        sprite.show_frame(pose::dead);
        return;
    }
    if (sprite.slides) {
        sprite.x -= 10;
        sprite.flip = true;
    } else {
        erode_legacy_picture(slot, sprite);
    }
    if (--sprite.dying == 0) sprite.present = false;
}

}  // namespace

void move_sprites(BattleState& battle) {
    for (int slot : hero_slots) animate_hero(slot, battle);
    for (int slot : moving_sprites) {
        FightSprite& sprite = battle.sprites[slot];
        advance(sprite.x, sprite.move_x);
        advance(sprite.y, sprite.move_y);
        advance(sprite.z, sprite.move_z);
    }
    for (int slot : attack_sprites) {
        FightSprite& sprite = battle.sprites[slot];
        if (sprite.present) cycle_frame(sprite, battle.attack.def.frame_cycle);
    }
    for (int slot : fighter_slots) {
        if (battle.sprites[slot].dying > 0) advance_death(slot, battle.sprites[slot]);
    }
}

}  // namespace quendral
