// The least that any player of 8-bit pictures does to show one: a 320x200 picture of palette
// indices, each looked up in 256 colours and doubled into the window, every 55 ms.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <SDL.h>

namespace {

constexpr int width = 320;
constexpr int height = 200;
constexpr int zoom = 2;

using Picture = std::array<std::uint8_t, width * height>;
using Palette = std::array<std::uint32_t, 256>;

// One look-up a pixel of the picture; each looked-up row goes out twice.
void show(const Picture& picture, const Palette& palette, SDL_Surface& surface) {
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<std::uint32_t*>(surface.pixels) + y * zoom * surface.pitch / 4;
        for (int x = 0; x < width; ++x) {
            row[zoom * x] = row[zoom * x + 1] = palette[picture[y * width + x]];
        }
        std::memcpy(row + surface.pitch / 4, row, width * zoom * 4);
    }
}

}  // namespace

int main() {
    constexpr int frame_ms = 55;
    Picture picture;
    for (int at = 0; at < width * height; ++at) picture[at] = (at % width ^ at / width) & 0xFF;
    Palette palette;
    for (int index = 0; index < 256; ++index) palette[index] = 0xFF000000 | index * 0x010101;

    // As in the player.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    SDL_Window* window = SDL_CreateWindow("palette", 0, 0, width * zoom, height * zoom, 0);
    if (window == nullptr) return EXIT_FAILURE;

    while (SDL_QuitRequested() == SDL_FALSE) {
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        if (surface == nullptr || surface->format->BytesPerPixel != 4) return EXIT_FAILURE;
        show(picture, palette, *surface);
        SDL_UpdateWindowSurface(window);
        SDL_Delay(frame_ms);
    }
    SDL_Quit();
    return EXIT_SUCCESS;
}
