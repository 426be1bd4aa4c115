// What the files of the SDL platform layer tell each other. All of it is for the main thread.
#pragma once

#include <memory>

#include <SDL.h>

#include "platform/keys.h"

namespace quendral::platform {

template <auto Destroy>
struct SdlDeleter {
    void operator()(auto* object) const { Destroy(object); }
};
template <class Object, auto Destroy>
using SdlHandle = std::unique_ptr<Object, SdlDeleter<Destroy>>;

// Null until the window is open.
SDL_Window* sdl_window();
void repaint_window();

// Between the window's coordinates and those of the frame buffer, which full screen enlarges.
// A point beside the picture maps to the picture's edge.
SDL_Point window_to_frame(SDL_Point point);
SDL_Point frame_to_window(SDL_Point point);

void catch_close_signals();

// The keys held now count as released until they are pressed again.
void release_keys();

// Key::None for a key that a PC keyboard does not have.
Key pc_key(SDL_Scancode scancode);

}  // namespace quendral::platform
