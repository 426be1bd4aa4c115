/*
 * Writes the commands that move an attack's user: the approach, the motion for each hit and the
 * way home. Nothing moves while this code runs; each emit call adds to the animation, so their
 * order is the order of play, and a wait is needed wherever one movement has to end before the
 * next begins. The three stages branch on the same user_animation and have to agree about where
 * the user stands and whether it is shown.
 */
#include "battle/user_motion.h"

#include "battle/anim_commands.h"
#include "data/records/item.h"

namespace quendral {

namespace {

// Twenty pixels, to the left for -1 and to the right for 1.
void emit_steps(int hero, int direction) {
    // For -1 this is a move of -5 pixels a tick over 4 ticks.
    emit_toggle_walk(hero);
    emit_move(hero, {5 * direction, 0}, {4, 0});
    emit_wait_still();
}

// Each round ends with the flip off, so the user faces its usual way again after the third.
void emit_spin(int user) {
    for (int turn = 0; turn < 3; ++turn) {
        for (bool flip : {true, false}) {
            emit_set_flip(user, flip);
            emit_wait(1);
        }
    }
}

// Pose, weapon offset and weapon picture have to come from the same frame, or the weapon leaves
// the hand.
void emit_swing_frame(const Scene& scene, int frame) {
    emit_set_frame(scene.user, frame == 0 ? pose::raised : pose::strike);
    emit_align_edges(weapon_sprite, scene.user, Edge::Left, Edge::Top, scene.weapon_offsets[frame]);
    emit_set_frame(weapon_sprite, frame);
}

void emit_swing(const Scene& scene) {
    emit_set_frame(scene.user, pose::stand);
    emit_wait(3);
    // The weapon is put in the hand before it is shown, so it does not appear where it was last
    // used.
    emit_swing_frame(scene, 0);
    emit_show(weapon_sprite);
    emit_wait(3);
    emit_swing_frame(scene, 1);
}

void emit_cast(int hero) {
    emit_set_frame(hero, pose::stand);
    emit_wait(3);
    emit_set_frame(hero, pose::cast);
    emit_wait(3);
}

// The hero's jump rises 20 * 10 and the enemy's 10 * 20, so both go up 200 before the user is
// hidden.
void emit_vanish_upward(int user, int ticks, int step) {
    emit_z_move(user, ticks, step);
    emit_wait_still();
    emit_hide(user);
}

constexpr int landing_height = 200;

void emit_fall(int user) {
    // Ten steps of 20 bring the user from 200 down to 0. A landing height that is no multiple of
    // 10 would leave it above the ground, as the division drops the rest.
    emit_z_move(user, -10, landing_height / 10);
    emit_wait_still();
}

void emit_dash_home(const Scene& scene) {
    const FightSprite& user = scene.sprite(scene.user);
    emit_set_z(scene.user, 0);
    // The scene still holds the place where the user stood at building time, before the approach,
    // and that is its home.
    emit_move_to(scene.user, {user.x, user.y}, {6, 6});
    emit_wait_still();
}

// The spot beside the first target with bottom edges level, on the right for a hero and on the
// left for an enemy. A target at x 60, 40 wide, puts a hero at 100. With the target at y 100, 50
// high, and a user 40 high, y is 110, and both bottom edges lie at 150.
Point face_to_face(const Scene& scene) {
    const FightSprite& target = scene.sprite(scene.targets.front());
    return {target.x + (scene.by_hero() ? target.width : -target.width),
            target.y + target.height - scene.sprite(scene.user).height};
}

}  // namespace

Point hand_position_hero(int hero, int frame) {
    return LoadHeroDef(hero).hand[frame];
}

Point hand_position_item(int item, int frame) {
    // No item gives a zero grip, so the offset is then the hand's own position.
    return item < 0 ? Point{} : loaditemdata(item).handle[frame];
}

std::array<Point, 2> weapon_offsets(int party_slot) {
    std::array<Point, 2> offsets;
    for (int frame : {0, 1}) {
        const Point hand = hand_position_hero(party[party_slot], frame);
        // Items list their two grips in the opposite order.
        const Point grip = hand_position_item(equipment[party_slot][weapon_slot], 1 - frame);
        // A hand at (30, 12) and a grip at (4, 20) put the weapon's corner at (26, -8) from the
        // hero's.
        offsets[frame] = {hand.x - grip.x, hand.y - grip.y};
    }
    return offsets;
}

void emit_user_approach(const Scene& scene) {
    const Point spot = face_to_face(scene);
    switch (scene.attack.user_animation) {
        case UserAnimation::Strike:
        case UserAnimation::Cast:
        case UserAnimation::Spin:
        case UserAnimation::Jump:
            // Enemies strike, cast, spin and jump from where they stand.
            if (scene.by_hero()) emit_steps(scene.user, -1);
            break;
        case UserAnimation::DashIn:
            emit_toggle_walk(scene.user);
            emit_move_to(scene.user, {spot.x, spot.y + 2}, {6, 6});
            emit_wait_still();
            break;
        case UserAnimation::Teleport: emit_place(scene.user, spot, false); break;
        default: break;
    }
}

void emit_hero_attack_motion(const Scene& scene) {
    const int hero = scene.user;
    switch (scene.attack.user_animation) {
        case UserAnimation::Strike:
        case UserAnimation::DashIn:
        case UserAnimation::Teleport: emit_swing(scene); break;
        case UserAnimation::Cast:
        case UserAnimation::StandingCast: emit_cast(hero); break;
        case UserAnimation::Spin: emit_spin(hero); break;
        case UserAnimation::Jump:
            emit_set_frame(hero, pose::cast);
            emit_relative_move(hero, {-40, 0}, {7, 0});
            // The hero stays hidden after this, and changes pose unseen; Land is the motion that
            // shows it again.
            emit_vanish_upward(hero, 20, 10);
            emit_set_frame(hero, pose::stand);
            break;
        case UserAnimation::Land:
            emit_set_z(hero, landing_height);
            emit_set_frame(hero, pose::raised);
            emit_show(hero);
            emit_centre_on(hero, scene.targets.front(), {});
            // Centring on the target comes first; the bottom edges are then lined up, so that
            // heroes and targets of unequal height share the same ground.
            emit_align_edge(hero, scene.targets.front(), Edge::Bottom, 0);
            emit_fall(hero);
            emit_set_frame(hero, pose::hurt);
            break;
        case UserAnimation::Still: break;
    }
}

void emit_enemy_attack_motion(const Scene& scene) {
    const int enemy = scene.user;
    const FightSprite& own = scene.sprite(enemy);
    const FightSprite& target = scene.sprite(scene.targets.front());
    switch (scene.attack.user_animation) {
        case UserAnimation::Strike:
        case UserAnimation::Cast:
            // A hop of two pixels that lasts one tick.
            emit_set_z(enemy, 2);
            emit_wait(1);
            emit_set_z(enemy, 0);
            break;
        case UserAnimation::Spin: emit_spin(enemy); break;
        case UserAnimation::Jump:
            emit_move_to(enemy, {own.x + 50, own.y}, {7, 7});
            emit_vanish_upward(enemy, 10, 20);
            break;
        case UserAnimation::Land:
            emit_set_z(enemy, landing_height);
            emit_show(enemy);
            emit_place(enemy, {target.x, target.y}, false);
            emit_fall(enemy);
            break;
        // The approach has already moved an enemy that dashed or teleported, and the hit adds no
        // motion.
        default: break;
    }
}

void emit_return_home(const Scene& scene) {
    const UserAnimation animation = scene.attack.user_animation;
    const bool far_away = animation == UserAnimation::DashIn || animation == UserAnimation::Land;
    if (!scene.by_hero()) {
        if (far_away) emit_dash_home(scene);
        return;
    }
    if (far_away) {
        emit_set_frame(scene.user, pose::stand);
        emit_toggle_walk(scene.user);
        emit_dash_home(scene);
    } else if (animation == UserAnimation::Strike || animation == UserAnimation::Cast) {
        // Takes back the 20 pixels of the approach.
        emit_steps(scene.user, 1);
    } else if (animation != UserAnimation::StandingCast) {
        // StandingCast gets past this branch: it has moved nowhere, but its casting pose still has
        // to be undone below.
        return;
    }
    emit_set_frame(scene.user, pose::stand);
}

}  // namespace quendral
