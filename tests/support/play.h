// A built game, played through the real play loop a frame at a time:
//
//     Play play(game);
//     play.walk(Direction::Right, 2);
//     play.use();
//     EXPECT_TRUE(shows("Hello"));
#pragma once

#include "support/driver.h"
#include "support/open_game.h"

namespace quendral {

enum class StartAt {
    // Sets the options that skip the title and the load menu, so the play also ends with the game.
    // Three ticks have run, as one that fades in shares its frame with the next: the new-game
    // script has had its first turns, and the player can move.
    Map,
    // The game as it is, stopped after its first frame.
    FirstScreen
};

Key arrow_key(Direction direction);

// All of a Driver (step, tap, hold, finished...), and what it takes to get about on a map.
class Play : private ChosenGame, public Driver {
public:
    explicit Play(const Game& game, StartAt start = StartAt::Map,
                  Packaging packaging = Packaging::Archive);

    // Presses the arrow once for each tile and waits for the step to end, and for any fade after
    // it. A blocked step only turns the leader.
    void walk(Direction direction, int tiles = 1);

    void use() { tap(Key::Space); }
    void cancel() { tap(Key::Esc); }

    // Waits for the text box on screen to show all its lines, then dismisses it.
    void dismiss_box();

    PlayState& state() { return play; }
    int map() const { return play.curmap; }
    static Point tile();  // the leader's

    using ChosenGame::sandbox;

private:
    void await_control();
};

}  // namespace quendral
