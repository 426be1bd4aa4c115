// A built game, opened as the player opens it, for tests that call rules and screens directly:
//
//     Game game;
//     game.gen[Gen::StartGold] = 50;
//     OpenGame open(game);
//     Driver d([&] { shop_screen(open.play, 0); });
#pragma once

#include "gamebuilder/game.h"
#include "support/sandbox.h"
#include "support/screen.h"
#include "world/play_state.h"

namespace quendral {

enum class Packaging { Archive, Folder };

// Where the player stands once a game is chosen: the game is written into a sandbox as "game.rpg"
// or "game.rpgdir", graphics are open, the folders are named and the random generator is seeded.
struct ChosenGame {
    explicit ChosenGame(const Game& game, Packaging packaging = Packaging::Archive);

    Sandbox sandbox;
    Graphics graphics;
    PlayState play;
};

// For rules that need only the records: the game's lumps can be read, and the game state is blank.
struct GameRecords : ChosenGame {
    explicit GameRecords(const Game& game = {});
};

// A new game as it starts, with hero 0 in the party and an empty log. No script has run, and no map
// is loaded until the test calls prepare_map(open.play).
struct OpenGame : ChosenGame {
    explicit OpenGame(const Game& game = {}, Packaging packaging = Packaging::Archive);
};

}  // namespace quendral
