// The X connection under SDL's window, which the player can wait on and look into without SDL.
#pragma once

#include <SDL.h>

namespace quendral::platform {

constexpr int no_x11_connection = -1;

// Its socket's file descriptor, or no_x11_connection when the window is not on X. Found once.
int x11_connection(SDL_Window* window);

// Takes the repeats of held keys out of what X has sent and nobody has taken yet, and answers
// whether any event is left. The player ignores repeats, and SDL would answer each one with a
// round trip to the server. Reads what has come on the socket: SDL may have read some events with
// an answer to a request, and then the socket no longer shows them. True when the window is not
// on X.
bool x11_drop_key_repeats(SDL_Window* window);

// SDL has let go of a key, or of all of them, which it may have read of before x11_drop_key_repeats
// could look.
void x11_forget_held_keys();

}  // namespace quendral::platform
