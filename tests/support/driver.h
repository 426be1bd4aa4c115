// Runs a blocking engine function in lockstep with the test, a frame at a time:
//
//     Driver d([&] { result = choose_hero(...); });
//     d.tap(Key::Down);
//     d.tap(Key::Enter);
//     EXPECT_TRUE(d.finished());
//
// Only one side runs at any moment, so between frames the test may read and change any state.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "platform/keys.h"

namespace quendral {

// A frame lasts until the engine waits for the next one, or for a key. Fades take no frames.
class Driver {
public:
    // Runs the first frame. Graphics must be open, unless `function` opens them.
    explicit Driver(std::function<void()> function);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Unwinds a function that is still running, and releases all keys.
    ~Driver();

    // Does nothing once the function has finished. Rethrows what it throws, but for ProgramExit.
    void step(int frames = 1);

    // Steps until `done` holds, and answers whether it does.
    [[nodiscard]] bool step_until(const std::function<bool()>& done, int limit = 1000);
    [[nodiscard]] bool step_until_finished(int limit = 1000);

    // These two take no frames.
    void hold(Key key);
    void release(Key key);

    // One frame with the key down, after which it is released.
    void press(Key key);

    // One frame with the key down and one with it up.
    void tap(Key key, int times = 1);
    void tap_together(std::initializer_list<Key> keys);

    // Taps the key of each character, with Shift where it takes that.
    void type(std::string_view text);

    bool finished() const { return ended; }

    // Set when the function ended the program.
    std::optional<int> exit_status() const { return status; }

private:
    enum class Side { Test, Engine };

    void run(const std::function<void()>& function);
    void pause_engine();
    void resume_engine();
    void give_turn(Side side);
    void await_turn(Side side);

    std::mutex mutex;
    std::condition_variable turn_changed;
    Side turn = Side::Engine;
    bool ended = false;
    bool abandoned = false;
    std::optional<int> status;
    std::exception_ptr failure;
    std::jthread engine;
};

}  // namespace quendral
