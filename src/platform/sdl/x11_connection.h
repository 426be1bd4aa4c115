// The X connection under SDL's window, which the player can wait on and look into without SDL.
#pragma once

#include <SDL.h>

namespace quendral::platform {

constexpr int no_x11_connection = -1;

// Its socket's file descriptor, or no_x11_connection when the window is not on X. Found once.
int x11_connection(SDL_Window* window);

// Whether X has sent events that nobody has taken yet, which reads what has come on the socket.
// SDL may have read some with an answer to a request, and then the socket no longer shows them.
// True when the window is not on X.
bool x11_events_waiting(SDL_Window* window);

}  // namespace quendral::platform
