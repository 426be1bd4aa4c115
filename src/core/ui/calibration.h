// The screen that measures the joystick.
#pragma once

namespace quendral {

// Finished, it saves the settings and switches the joystick on. Esc does neither.
void calibratejoystick();

}  // namespace quendral
