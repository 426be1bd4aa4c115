// Keyboard, mouse, joysticks and the request to close the program.
#pragma once

#include <bitset>
#include <optional>

#include "platform/keys.h"

namespace quendral::platform {

struct MouseReading {
    int x = 0;  // window pixels
    int y = 0;
    int wheel = 0;
    int buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle
};

struct JoystickReading {
    int buttons = 0;
    double x = 0;  // -1..1
    double y = 0;
};

// Takes in what the system has to report. Main thread only, and never under the input lock.
void pump_events();

// The close button was pressed, or SIGINT, SIGTERM or SIGHUP arrived. Once true, it stays true.
bool close_requested();

// The keys held now, and those tapped since the last call. For the polling thread.
std::bitset<scancode_count> sample_keys();

// Nothing while the window is inactive or the pointer is outside it. Any thread.
std::optional<MouseReading> read_mouse();
void move_pointer(int x, int y);
void hide_pointer();

// Joysticks 0..15. One that is absent when first asked for stays absent. Main thread only.
std::optional<JoystickReading> read_joystick(int number);

}  // namespace quendral::platform
