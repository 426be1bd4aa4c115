// The joystick's readings and its settings, which "joyset.ini" keeps.
#pragma once

#include <array>

namespace quendral {

enum class JoyButton { A, B };

struct JoyConfig {
    int x = 0;  // -100..100
    int y = 0;
    bool button_a = false;  // pressed
    bool button_b = false;
    int up_threshold = 0;
    int down_threshold = 0;
    int left_threshold = 0;
    int right_threshold = 0;
    JoyButton use_button = JoyButton::A;
    JoyButton menu_button = JoyButton::B;

    bool is_down(JoyButton button) const { return button == JoyButton::A ? button_a : button_b; }
};

inline JoyConfig joystick;
inline std::array<bool, 2> joypresent;

// Leaves `config` alone when the joystick does not answer.
bool readjoy(JoyConfig& config, int number);

// Reads joysticks 0 and 1 into `joypresent`.
void probejoysticks();

// Loading the settings also switches the joystick on.
void loadjoyset();
void savejoyset();

}  // namespace quendral
