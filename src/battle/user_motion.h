// The user's own part in an attack's animation.
#pragma once

#include <array>
#include <vector>

#include "battle/state.h"

namespace quendral {

// What an animation is built from. All positions are those at the time of building.
struct Scene {
    const BattleState& battle;
    const AttackDef& attack;
    int user;
    const std::vector<int>& targets;  // never empty
    int hits;
    std::array<Point, 2> weapon_offsets;  // from a hero's corner, in the two frames of a swing

    bool by_hero() const { return in_hero_range(user); }
    const FightSprite& sprite(int slot) const { return battle.sprites[slot]; }
};

// Where a hero's hand is, and where a weapon is held, in one frame of each one's picture.
Point hand_position_hero(int hero, int frame);
Point hand_position_item(int item, int frame);
std::array<Point, 2> weapon_offsets(int party_slot);

// Before the first hit, for each hit, and after the last.
void emit_user_approach(const Scene& scene);
void emit_hero_attack_motion(const Scene& scene);
void emit_enemy_attack_motion(const Scene& scene);
void emit_return_home(const Scene& scene);

}  // namespace quendral
