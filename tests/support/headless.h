// The platform without a window: a frame buffer in memory, scripted input and a virtual clock.
// Sleeping advances the clock and runs the input polls that fall due, so every run repeats exactly.
// The program counts as lying in the current folder, so that the files beside it are a test's own.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/window.h"

namespace quendral::headless {

struct Window {
    bool open = false;
    platform::WindowMode mode;
    std::string title;
    std::vector<std::uint8_t> indices;  // whichever suits the mode
    std::vector<std::uint32_t> colors;
    std::array<std::uint32_t, 256> palette{};
    int frames_shown = 0;
    int palette_uploads = 0;
    bool pointer_hidden = false;
};

const Window& window();

// Makes open_window fail, as it does on a machine without a display.
void remove_display();

// Keys and mouse buttons are polled as soon as they change, so the next setkeys sees them.
void set_key(Key key, bool down);
void release_all_keys();

// In window pixels, which at zoom 1 are page pixels. Nothing: the pointer is elsewhere.
void set_mouse(std::optional<platform::MouseReading> reading);
void set_joystick(int number, std::optional<platform::JoystickReading> reading);
void request_close();

// Calls `callback` whenever the engine has finished a frame and starts to wait for the next, and at
// each pass of a key wait; not during fades. It may set input, and may throw to stop the engine.
// Without a callback nobody can answer a screen, so one that waits for long throws a runtime_error.
void on_frame(std::function<void()> callback);
int frames_waited();

// Lets time pass as a slow frame would.
void advance_clock(int milliseconds);

// Forgets all input, the close request and the callback. Graphics must be closed.
void reset();

}  // namespace quendral::headless
