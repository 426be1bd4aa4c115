// The subjects that the sample game is put together from, apart from its art.
#pragma once

#include "gamebuilder/game.h"

namespace quendral::sample {

void add_places(Game& game);
void add_dialogue(Game& game);
void add_scripts(Game& game);
void add_heroes(Game& game);
void add_items(Game& game);
void add_shops(Game& game);
void add_attacks(Game& game);
void add_enemies(Game& game);
void add_menus(Game& game);
void add_songs(Game& game);
void add_sounds(Game& game);

// The tag condition that always holds.
constexpr int always = -1;

// How long a map shows its name, in the place where text boxes go too.
constexpr int map_title_ticks = 30;

}  // namespace quendral::sample
