// Keeps an X error on the player's own window from ending the process past its clean-up.
#pragma once

#include <SDL.h>

namespace quendral::platform {

// On X, the window destroyed from outside asks the program to close, like its close button.
void watch_for_lost_window(SDL_Window* window);

// True once X has said that the window no longer exists.
bool window_lost();

}  // namespace quendral::platform
