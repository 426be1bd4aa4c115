/*
 * Runs engine code on a thread of its own so that a test can step it frame by frame. The two
 * threads pass a turn back and forth: the engine gives it up at each frame and when it ends, and
 * the test gives it back to go on.
 */
#include "support/driver.h"

#include <stdexcept>
#include <utility>

#include <SDL_thread.h>

#include "core/ui/entry.h"
#include "core/util/enum_array.h"
#include "core/util/program_exit.h"
#include "support/headless.h"

namespace quendral {
namespace {

// Thrown out of the engine's wait, to unwind it.
struct Abandoned {};

struct Keystroke {
    Key key = Key::None;
    bool shift = false;
};

Keystroke keystroke_for(char character) {
    if (character == ' ') return {Key::Space};
    for (Key key : enumerators<Key, scancode_count>()) {
        // Without shift first, so shift is used only where the key needs it.
        for (bool shift : {false, true}) {
            if (keychar(key, shift) == character) return {key, shift};
        }
    }
    throw std::invalid_argument("no key types this character");
}

}  // namespace

Driver::Driver(std::function<void()> function)
    : engine([this, function = std::move(function)] { run(function); }) {
    // On return, the function has reached its first frame or ended.
    await_turn(Side::Test);
    if (failure) std::rethrow_exception(failure);
}

Driver::~Driver() {
    // Unwinding may pass through further frames, so the engine is resumed until it has ended.
    abandoned = true;
    while (!ended) resume_engine();
    headless::release_all_keys();
}

void Driver::step(int frames) {
    for (int n = 0; n < frames && !ended; ++n) resume_engine();
    // Taken out as it is thrown, so that a failure surfaces once.
    if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
}

bool Driver::step_until(const std::function<bool()>& done, int limit) {
    for (int n = 0; !done(); ++n) {
        if (n == limit || ended) return false;
        step();
    }
    return true;
}

bool Driver::step_until_finished(int limit) {
    return step_until([this] { return ended; }, limit);
}

void Driver::hold(Key key) {
    headless::set_key(key, true);
}

void Driver::release(Key key) {
    headless::set_key(key, false);
}

void Driver::press(Key key) {
    hold(key);
    step();
    // The engine sees this only at its next frame, so two presses in a row can look like one long
    // hold; a tap steps once more.
    release(key);
}

void Driver::tap(Key key, int times) {
    for (int n = 0; n < times; ++n) tap_together({key});
}

void Driver::tap_together(std::initializer_list<Key> keys) {
    for (Key key : keys) hold(key);
    step();
    for (Key key : keys) release(key);
    step();
}

void Driver::type(std::string_view text) {
    for (char character : text) {
        const auto [key, shift] = keystroke_for(character);
        if (shift) {
            tap_together({Key::LeftShift, key});
        } else {
            tap(key);
        }
    }
}

void Driver::run(const std::function<void()>& function) {
    headless::on_frame([this] { pause_engine(); });
    try {
        function();
    } catch (const Abandoned&) {
    } catch (const ProgramExit& exit) {
        status = exit.status;
    } catch (...) {
        failure = std::current_exception();
    }
    headless::on_frame(nullptr);
    SDL_TLSCleanup();  // the mixer keeps an error text for each thread that calls it
    // Set before the turn is given, or the test could resume an engine that never answers.
    ended = true;
    give_turn(Side::Test);
}

void Driver::pause_engine() {
    give_turn(Side::Test);
    await_turn(Side::Engine);
    // Throwing while another exception unwinds could end the program.
    if (abandoned && std::uncaught_exceptions() == 0) throw Abandoned{};
}

void Driver::resume_engine() {
    give_turn(Side::Engine);
    await_turn(Side::Test);
}

void Driver::give_turn(Side side) {
    const std::scoped_lock lock(mutex);
    turn = side;
    turn_changed.notify_one();
}

void Driver::await_turn(Side side) {
    std::unique_lock lock(mutex);
    // The condition also covers a turn given before this wait began.
    turn_changed.wait(lock, [&] { return turn == side; });
}

}  // namespace quendral
