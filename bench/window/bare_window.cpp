// The least that a program does to show a moving picture of the player's size at the player's rate.
// usage: bare_window [mixer]
#include <cstdlib>

#include <SDL.h>
#include <SDL_mixer.h>

int main(int argc, char** /*argv*/) {
    constexpr int frame_ms = 55;
    const bool with_mixer = argc > 1;

    // As in the player. Through OpenGL this would be far easier to beat.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | (with_mixer ? SDL_INIT_AUDIO : 0)) != 0) return EXIT_FAILURE;
    if (with_mixer && Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 1536) != 0) return EXIT_FAILURE;
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 640, 400, 0);
    if (window == nullptr) return EXIT_FAILURE;

    for (Uint32 color = 0; SDL_QuitRequested() == SDL_FALSE; ++color) {
        SDL_FillRect(SDL_GetWindowSurface(window), nullptr, color);
        SDL_UpdateWindowSurface(window);
        SDL_Delay(frame_ms);
    }
    if (with_mixer) Mix_CloseAudio();
    SDL_Quit();
    return EXIT_SUCCESS;
}
