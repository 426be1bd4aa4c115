// The socket under SDL's X window, on which the player can wait for events itself.
#pragma once

#include <SDL.h>

namespace quendral::platform {

constexpr int no_x11_connection = -1;

// Its file descriptor, or no_x11_connection when the window is not on X. Found once.
int x11_connection(SDL_Window* window);

}  // namespace quendral::platform
