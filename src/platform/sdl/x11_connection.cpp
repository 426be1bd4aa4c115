#include "platform/sdl/x11_connection.h"

#include <optional>

#include <SDL_syswm.h>

namespace quendral::platform {

int x11_connection(SDL_Window* window) {
    static std::optional<int> connection;
    if (!connection) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        const bool on_x11 =
            SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11;
        connection = on_x11 ? ConnectionNumber(info.info.x11.display) : no_x11_connection;
    }
    return *connection;
}

}  // namespace quendral::platform
