// Puts the sample's sprites and backdrops into the game, each under its number in ids.h.
#pragma once

#include <vector>

#include "gamebuilder/game.h"
#include "sample/art/canvas.h"

namespace quendral::sample {

void add_walker_pictures(Game& game);
void add_hero_pictures(Game& game);
void add_weapon_pictures(Game& game);
void add_enemy_pictures(Game& game);
void add_effect_pictures(Game& game);
void add_battle_backdrops(Game& game);
void add_story_backdrops(Game& game);

// The colours of the frames, at most fifteen, become the picture's default palette.
void set_picture(Game& game, SpriteType type, int number, std::vector<Canvas> frames);
constexpr int default_palette = -1;  // what a record names to get that palette

Canvas blank_sprite(SpriteType type);
Canvas blank_backdrop();
void set_backdrop(Game& game, int number, Canvas picture);

// Where a hero's hand is, and a weapon's grip, as the weapon is raised and as it strikes.
constexpr Point raised_hand{24, 14};
constexpr Point striking_hand{4, 25};
constexpr Point raised_grip{6, 17};
constexpr Point striking_grip{19, 12};

}  // namespace quendral::sample
