// The controls that screens read, fed by keys and joystick alike, and the global hot keys.
#pragma once

#include <array>

#include "core/util/enum_array.h"
#include "platform/keys.h"

namespace quendral {

enum class Control { Up, Down, Left, Right, Use, Cancel, Menu, Extra = 8 };

// 0 idle, 1 held, more: pressed this frame or repeating.
inline EnumArray<Control, int, 9> control;

// The four directions, three use keys, two cancel keys, two menu keys, calibration, the extra key.
inline std::array<Key, 13> controlkey;

inline bool held(Control which) {
    return control[which] > 0;
}
inline bool pressed(Control which) {
    return control[which] > 1;
}

void setdefaultcontrols();

// Once per frame, after setkeys.
void pollcontrols();

// So that a press that was dealt with does not act again this frame. Leaves the extra key alone.
void clearcontrols();

}  // namespace quendral
