// Somebody at the keyboard of the whole program, playing the sample game. They may look at
// anything, but act by keys alone, and throw a runtime_error when the game does not go as they
// expect.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/numbers.h"
#include "support/driver.h"

namespace quendral {

class Gamer {
public:
    explicit Gamer(const std::string& game_file);

    void tap(Key key);
    void tap_until(Key key, std::string_view what, const std::function<bool()>& condition);
    void await(std::string_view what, const std::function<bool()>& condition);
    void await_text(std::string_view text);

    // Moves a list's cursor with `arrow` until it is on the text, and presses Enter.
    void choose(std::string_view text, Key arrow = Key::Down);
    void open_menu();
    void close_screens(int count);

    // Pages through text boxes, taking the first of any choice, and fights what comes.
    void read_on_until(std::string_view what, const std::function<bool()>& condition);
    void read_on_until_text(std::string_view text);
    void read_on();  // until the party is free to walk

    // These find their own way, on foot or by boat, and fight what they meet on it.
    void go_to(Point tile);
    void go_through(Point door);
    void use(Point tile);

    // Answers the program's exit status.
    int await_exit();

    static Point tile();  // the leader's
    int battles_fought() const { return battles; }

    // A hash of each frame so far.
    const std::vector<std::size_t>& frames() const { return frame_hashes; }

private:
    void next_frame();
    void repeat_until(std::string_view what, const std::function<bool()>& done,
                      const std::function<void()>& action);
    void approach(Point goal);
    void step(Key arrow);
    void fight();
    void take_turn(int slot);

    std::optional<int> status;
    Driver driver;
    std::vector<std::size_t> frame_hashes;
    int battles = 0;
};

}  // namespace quendral
