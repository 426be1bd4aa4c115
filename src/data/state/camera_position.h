// Where the camera stands. world/camera.h moves it.
#pragma once

namespace quendral {

// The map pixel at the top left of the screen.
inline int camerax = 0;
inline int cameray = 0;

}  // namespace quendral
