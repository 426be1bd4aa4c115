/*
 * Runs open_game and play_game as the Driver's function, and turns moves on the map into key
 * presses and waits.
 */
#include "support/play.h"

#include <stdexcept>
#include <tuple>

#include "data/state/shown_box.h"
#include "data/state/trail.h"
#include "world/open_game.h"
#include "world/play_loop.h"

namespace quendral {
namespace {

Game starting_at(Game game, StartAt start) {
    if (start == StartAt::Map) {
        game.set_option(GameOption::SkipTitle);
        game.set_option(GameOption::SkipLoadMenu);
    }
    return game;
}

}  // namespace

Key arrow_key(Direction direction) {
    // The order must match the ordinals of Direction.
    return std::array{Key::Up, Key::Right, Key::Down, Key::Left}[ordinal(direction)];
}

Play::Play(const Game& game, StartAt start, Packaging packaging)
    : ChosenGame(starting_at(game, start), packaging), Driver([&state = play] {
          open_game(state);
          play_game(state);
      }) {
    if (start == StartAt::Map) step();
}

void Play::walk(Direction direction, int tiles) {
    for (int n = 0; n < tiles; ++n) {
        // The wait before the press lets an earlier step or fade end first; the one after it
        // covers this step.
        await_control();
        press(arrow_key(direction));
        await_control();
    }
}

void Play::dismiss_box() {
    if (!step_until([] { return boxshown == box_complete; }, 100)) {
        throw std::runtime_error("no text box to dismiss");
    }
    use();
}

Point Play::tile() {
    // Rounds down, so a position of -1 lies in tile -1, where plain division would give 0.
    return {floordiv(trailx[0], tile_size), floordiv(traily[0], tile_size)};
}

// Gives up quietly: a battle or a screen may have taken over, which is for the test to judge.
void Play::await_control() {
    std::ignore = step_until([] { return !herowalking(0) && needf == 0; }, 2 * tile_size);
}

}  // namespace quendral
