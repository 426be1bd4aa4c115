#include "platform/sdl/x11_connection.h"

#include <optional>

#include <SDL_syswm.h>
#include <dlfcn.h>

namespace quendral::platform {
namespace {

using EventsQueued = int (*)(Display*, int);

struct Connection {
    Display* display = nullptr;
    EventsQueued events_queued = nullptr;
};

// SDL loads Xlib by itself; the player does not link it.
EventsQueued find_events_queued() {
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (xlib == nullptr) return nullptr;
    return reinterpret_cast<EventsQueued>(dlsym(xlib, "XEventsQueued"));
}

const Connection& connection_of(SDL_Window* window) {
    static std::optional<Connection> connection;
    if (!connection) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        const bool on_x11 =
            SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11;
        const EventsQueued events_queued = on_x11 ? find_events_queued() : nullptr;
        connection = events_queued != nullptr ? Connection{info.info.x11.display, events_queued}
                                              : Connection{};
    }
    return *connection;
}

}  // namespace

int x11_connection(SDL_Window* window) {
    const Connection& connection = connection_of(window);
    return connection.display != nullptr ? ConnectionNumber(connection.display) : no_x11_connection;
}

bool x11_events_waiting(SDL_Window* window) {
    const Connection& connection = connection_of(window);
    return connection.display == nullptr ||
           connection.events_queued(connection.display, QueuedAfterReading) > 0;
}

}  // namespace quendral::platform
