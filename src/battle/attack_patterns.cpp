/*
 * Writes out a whole attack in advance as commands. set_stage works out the places that depend on
 * the attacking side, hit_emitter picks the function for the pattern, and emit_hits calls it once
 * for each hit, between the user's approach and return. No sprite moves here. Coordinates come
 * from where the sprites stand at build time, and the waits between commands set the pace when the
 * list is played.
 */
#include "battle/attack_patterns.h"

#include "battle/anim_commands.h"
#include "core/util/random.h"
#include "core/video/pages.h"

namespace quendral {

namespace {

// Also the distance that keeps a sprite clear of the user or just beyond the left edge of the
// screen.
constexpr int effect_size = 50;
constexpr int sky = 180;  // the height that things fall from

// A target, the attack sprite that belongs to it, and where that sprite covers it.
struct Mark {
    int target = none;
    int effect = none;
    Point spot;
    int reach = 0;  // the target's width
};

// A scene with the places that all patterns refer to worked out.
struct Stage : Scene {
    std::vector<Mark> marks;
    Point muzzle;       // in front of the user
    int near_wing = 0;  // off the screen behind the user
    int far_wing = 0;
    bool flip = false;
    bool flip_shots = false;  // for sprites that fly, which the attack may forbid mirroring
};

// The index pairs a target with an attack sprite, so no scene may have more targets than there are
// attack sprites. The spot is measured up from the target's feet: at y 60 and height 80 it is 92.
Mark mark_for(int index, const Scene& scene) {
    const int target = scene.targets[index];
    const FightSprite& sprite = scene.sprite(target);
    // Positions are read before any command has played, so a hero who targets himself is still at
    // his old place here. The 20 is taken off in advance, except for StandingCast.
    const bool stepped_forward = target == scene.user && scene.by_hero() &&
                                 scene.attack.user_animation != UserAnimation::StandingCast;
    return {target,
            attack_sprites[index],
            {sprite.x - (stepped_forward ? 20 : 0), sprite.y + sprite.height - 48},
            sprite.width};
}

// Heroes attack to the left and enemies to the right. The wing behind a hero is therefore the
// right edge, and for an enemy all of it is mirrored.
Stage set_stage(const Scene& scene) {
    const bool hero = scene.by_hero();
    const FightSprite& user = scene.sprite(scene.user);
    Stage stage{scene};
    for (int i = 0; i < std::ssize(scene.targets); ++i) stage.marks.push_back(mark_for(i, scene));
    stage.muzzle = {user.x + (hero ? -effect_size : effect_size), user.y};
    stage.near_wing = hero ? page_width : -effect_size;
    stage.far_wing = hero ? -effect_size : page_width;
    stage.flip = !hero;
    stage.flip_shots = !hero && !scene.attack.has(AttackFlag::NeverMirrored);
    return stage;
}

Point beside(const Mark& mark, int dx, int dy) {
    return {mark.spot.x + dx, mark.spot.y + dy};
}

void user_motion(const Stage& stage) {
    if (stage.by_hero()) {
        emit_hero_attack_motion(stage);
    } else {
        emit_enemy_attack_motion(stage);
    }
}

void sound(const Stage& stage) {
    // The attack counts sounds from 1, the command from 0: a 1 here plays sound 0, and 0 or less
    // is silent.
    if (stage.attack.sound >= 1) emit_sound(stage.attack.sound - 1);
}

void lower_weapon(const Stage& stage) {
    emit_hide(weapon_sprite);
    emit_set_frame(stage.user, pose::stand);
}

// Pushes a hero 3 ticks of 2 to the right, 6 in all, and an enemy as far to the left. Direction -1
// is the way back. A new Move replaces the old one, so the two cancel out only when the first has
// finished.
void knock(int target, int direction) {
    emit_move(target, {(in_hero_range(target) ? 3 : -3) * direction, 0}, {2, 0});
}

void strike(int target, const Stage& stage) {
    emit_strike(target);
    knock(target, 1);
    if (in_hero_range(target)) {
        emit_set_frame(target, stage.attack.has(AttackFlag::Cure) ? pose::raised : pose::hurt);
    }
}

void recover(int target) {
    knock(target, -1);
    emit_set_frame(target, pose::stand);
}

void strike_all(const Stage& stage) {
    for (int target : stage.targets) strike(target, stage);
}

void recover_all(const Stage& stage) {
    for (const Mark& mark : stage.marks) {
        emit_hide(mark.effect);
        recover(mark.target);
    }
}

// The sound is left to emit_hits, which plays it once before all the hits instead of with each.
void invisible_hit(const Stage& stage) {
    user_motion(stage);
    for (int target : stage.targets) emit_strike(target);
    emit_hide(weapon_sprite);
}

// The patterns that start on their targets are placed only once, however many hits follow.
void place_on_targets(const Stage& stage) {
    const AttackPattern pattern = stage.attack.pattern;
    for (const Mark& mark : stage.marks) {
        // A ring sprite starts above its target, as far off as the target is wide. The four
        // quarters of a hit go left, below, right and back above, so the next hit can begin from
        // there without a new placement.
        const bool above = pattern == AttackPattern::Ring;
        emit_place(mark.effect, above ? beside(mark, 0, -mark.reach) : mark.spot, stage.flip);
        if (pattern == AttackPattern::Drop) emit_set_z(mark.effect, sky);
    }
}

// A quarter of the way round each target, to the side that dx and dy point at.
void orbit(const Mark& mark, int dx, int dy) {
    emit_move_to(mark.effect, beside(mark, dx * mark.reach, dy * mark.reach), {3, 3});
}

// The place is rolled while the list is built, anew for each sprite and hit, and leaves room for
// an effect_size square inside the page.
void scatter(int effect) {
    const int x = randombelow(page_width - effect_size);
    const int y = randombelow(page_height - effect_size);
    emit_move_to(effect, {x, y}, {6, 6});
}

void on_target_hit(const Stage& stage) {
    const AttackPattern pattern = stage.attack.pattern;
    user_motion(stage);
    for (const Mark& mark : stage.marks) {
        emit_show(mark.effect);
        if (pattern == AttackPattern::Ring) orbit(mark, -1, 0);
        if (pattern == AttackPattern::Drop) emit_z_move(mark.effect, -10, 20);
        if (pattern == AttackPattern::Scatter) scatter(mark.effect);
    }
    sound(stage);
    emit_wait(2);
    if (pattern == AttackPattern::Drop) emit_wait(3);
    lower_weapon(stage);
    // The first quarter takes 3 ticks but the wait above is 2, so this may cut it short. MoveTo
    // measures its distance when it is played, so the next quarter still heads for the right spot.
    if (pattern == AttackPattern::Ring) {
        for (const Point side : {Point{0, 1}, Point{1, 0}, Point{0, -1}}) {
            for (const Mark& mark : stage.marks) orbit(mark, side.x, side.y);
            emit_wait_still();
        }
    }
    strike_all(stage);
    if (pattern != AttackPattern::Ring) emit_wait(3);
    recover_all(stage);
    emit_wait(2);
}

// One sprite serves all targets. It starts at the muzzle again with each hit, stops at every
// target in turn and leaves by the far wing.
void sequential_hit(const Stage& stage) {
    constexpr int shot = first_attack_sprite;
    user_motion(stage);
    emit_place(shot, stage.muzzle, stage.flip_shots);
    emit_show(shot);
    sound(stage);
    for (const Mark& mark : stage.marks) {
        emit_move_to(shot, mark.spot, {5, 5});
        emit_wait_still();
        strike(mark.target, stage);
        emit_wait(3);
        recover(mark.target);
        // Tells the first mark by its address, so the loop has to go by reference. The weapon
        // stays in view until the first target has been struck.
        if (&mark == &stage.marks.front()) emit_hide(weapon_sprite);
    }
    emit_move_to(shot, {stage.far_wing, 100}, {5, 5});
    emit_wait_still();
    emit_hide(shot);
}

void projectile_hit(const Stage& stage) {
    // A reverse projectile swaps the ends of the flight: it starts on the target and arrives at
    // the muzzle.
    const bool reverse = stage.attack.pattern == AttackPattern::ReverseProjectile;
    const bool meteor = stage.attack.pattern == AttackPattern::Meteor;
    const Point source = meteor ? Point{stage.near_wing, 100} : stage.muzzle;
    for (const Mark& mark : stage.marks) {
        emit_place(mark.effect, reverse ? mark.spot : source, stage.flip_shots);
        if (meteor) emit_set_z(mark.effect, sky);
    }
    user_motion(stage);
    for (const Mark& mark : stage.marks) {
        emit_show(mark.effect);
        emit_move_to(mark.effect, reverse ? source : mark.spot, {6, 6});
        // 6 ticks of 180 / 6 = 30 bring the meteor down by exactly 180, just as its 6 ticks of
        // flight across end.
        if (meteor) emit_z_move(mark.effect, -6, sky / 6);
    }
    sound(stage);
    emit_wait(8);
    lower_weapon(stage);
    strike_all(stage);
    emit_wait(3);
    recover_all(stage);
    emit_wait(3);
}

void drive_by_hit(const Stage& stage) {
    for (const Mark& mark : stage.marks) {
        emit_place(mark.effect, {stage.near_wing, mark.spot.y}, stage.flip_shots);
    }
    user_motion(stage);
    for (const Mark& mark : stage.marks) {
        emit_show(mark.effect);
        emit_move_to(mark.effect, mark.spot, {8, 8});
    }
    sound(stage);
    emit_wait(4);
    lower_weapon(stage);
    emit_wait_still();
    for (const Mark& mark : stage.marks) {
        strike(mark.target, stage);
        // The height does not change, yet its 7 ticks still count as movement. The WaitStill below
        // thus waits for those and not just for the 5 that the crossing takes.
        emit_move_to(mark.effect, {stage.far_wing, mark.spot.y}, {5, 7});
    }
    emit_wait_still();
    recover_all(stage);
    emit_wait(3);
}

// The ring around a lone target.
void closing_ring_hit(const Stage& stage) {
    constexpr std::array<Point, 8> ring{
        {{0, -50}, {30, -30}, {50, 0}, {30, 30}, {0, 50}, {-30, 30}, {-50, 0}, {-30, -30}}};
    // Takes the first eight attack sprites whatever the target's own sprite is. Only the front
    // mark is used, so hit_emitter must choose this for a single target alone.
    constexpr auto effects = slot_run<first_attack_sprite, ring.size()>;
    const Mark& mark = stage.marks.front();
    for (std::size_t i = 0; i < ring.size(); ++i) {
        emit_place(effects[i], beside(mark, ring[i].x, ring[i].y), stage.flip_shots);
    }
    user_motion(stage);
    for (int effect : effects) {
        emit_show(effect);
        emit_move_to(effect, mark.spot, {4, 4});
    }
    sound(stage);
    emit_wait(8);
    lower_weapon(stage);
    strike(mark.target, stage);
    emit_wait(3);
    for (int effect : effects) emit_hide(effect);
    recover(mark.target);
    emit_wait(3);
}

void wave_hit(const Stage& stage) {
    // Against one target the sprites follow each other in a line at its height. Otherwise they are
    // spread down the screen in rows of 15: 0, 15, 30 and so on.
    const bool narrow =
        stage.marks.size() == 1 && stage.attack.target_setting != TargetSetting::All;
    for (int i = 0; i < attack_sprite_count; ++i) {
        const int y = narrow ? stage.marks.front().spot.y : 15 * i;
        emit_place(attack_sprites[i], {stage.near_wing, y}, stage.flip);
    }
    user_motion(stage);
    sound(stage);
    for (int effect : attack_sprites) {
        emit_show(effect);
        // 24 ticks of 16 cover 384. The one-tick wait after each start is what staggers the
        // sprites.
        emit_move(effect, {stage.by_hero() ? -24 : 24, 0}, {16, 0});
        emit_wait(1);
    }
    emit_wait(15);
    lower_weapon(stage);
    strike_all(stage);
    emit_wait_still();
    // The wave uses all attack sprites and not one per target, so recover_all would leave some of
    // them showing.
    for (int effect : attack_sprites) emit_hide(effect);
    for (int target : stage.targets) recover(target);
    emit_wait(2);
}

using HitEmitter = void (*)(const Stage&);

HitEmitter hit_emitter(const Scene& scene) {
    switch (scene.attack.pattern) {
        case AttackPattern::OnTarget:
        case AttackPattern::Drop:
        case AttackPattern::Scatter: return on_target_hit;
        case AttackPattern::Ring:
            return scene.targets.size() == 1 ? closing_ring_hit : on_target_hit;
        case AttackPattern::Projectile:
        case AttackPattern::ReverseProjectile:
        case AttackPattern::Meteor: return projectile_hit;
        case AttackPattern::Wave: return wave_hit;
        case AttackPattern::Sequential: return sequential_hit;
        case AttackPattern::DriveBy: return drive_by_hit;
        case AttackPattern::Invisible: return invisible_hit;
    }
    // Reached by a pattern value outside the enum. The animation is then the End command alone,
    // and nobody is struck.
    return nullptr;
}

// With 0 hits the user still approaches and returns, but nothing is struck in between.
void emit_hits(const Stage& stage, HitEmitter hit) {
    if (hit == on_target_hit) place_on_targets(stage);
    emit_user_approach(stage);
    if (hit == invisible_hit) sound(stage);
    for (int i = 0; i < stage.hits; ++i) hit(stage);
    emit_return_home(stage);
    // invisible_hit puts no target in a hurt pose, and sequential_hit stands each one up again
    // right after its strike.
    if (hit == invisible_hit || hit == sequential_hit) return;
    for (int target : stage.targets) emit_set_frame(target, pose::stand);
}

}  // namespace

void emit_attack_pattern(const Scene& scene) {
    if (const HitEmitter hit = hit_emitter(scene)) emit_hits(set_stage(scene), hit);
    // Needed even when there is no pattern, because the player runs on until it pops this.
    emit_end();
}

}  // namespace quendral
