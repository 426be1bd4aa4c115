#include "platform/sdl/x11_connection.h"

#include <bitset>
#include <optional>

#include <SDL_syswm.h>
#include <dlfcn.h>

namespace quendral::platform {
namespace {

using Predicate = Bool (*)(Display*, XEvent*, XPointer);
using CheckIfEvent = Bool (*)(Display*, XEvent*, Predicate, XPointer);

struct Connection {
    Display* display = nullptr;
    CheckIfEvent check_if_event = nullptr;
};

// SDL loads Xlib by itself; the player does not link it.
CheckIfEvent find_check_if_event() {
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (xlib == nullptr) return nullptr;
    return reinterpret_cast<CheckIfEvent>(dlsym(xlib, "XCheckIfEvent"));
}

const Connection& connection_of(SDL_Window* window) {
    static std::optional<Connection> connection;
    if (!connection) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        const bool on_x11 =
            SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11;
        const CheckIfEvent check_if_event = on_x11 ? find_check_if_event() : nullptr;
        connection = check_if_event != nullptr ? Connection{info.info.x11.display, check_if_event}
                                               : Connection{};
    }
    return *connection;
}

// SDL asks X to send a held key's repeats as presses alone, so a press of a key that is down is a
// repeat. Which keys are down is learnt from the events in their order, and from SDL: any key that
// SDL lets go of may have been released in an event that SDL read first, so then none counts as
// down until it is pressed again. Without that request X sends a release before each repeat, and
// none is taken out.
using KeyCodes = std::bitset<256>;
KeyCodes held;

struct Walk {
    KeyCodes held;
    bool events_left = false;
};

// Stops at the first repeat, which the caller takes out of the queue.
Bool find_repeat(Display* /*display*/, XEvent* event, XPointer walk_pointer) {
    Walk& walk = *reinterpret_cast<Walk*>(walk_pointer);
    const auto key = [&] { return static_cast<std::size_t>(event->xkey.keycode); };
    switch (event->type) {
        case KeyPress:
            if (key() >= walk.held.size()) break;
            if (walk.held.test(key())) return True;
            walk.held.set(key());
            break;
        case KeyRelease:
            if (key() < walk.held.size()) walk.held.reset(key());
            break;
        case FocusIn:
        case FocusOut:
        case KeymapNotify: walk.held.reset(); break;
        default: break;
    }
    walk.events_left = true;
    return False;
}

}  // namespace

int x11_connection(SDL_Window* window) {
    const Connection& connection = connection_of(window);
    return connection.display != nullptr ? ConnectionNumber(connection.display) : no_x11_connection;
}

bool x11_drop_key_repeats(SDL_Window* window) {
    const Connection& connection = connection_of(window);
    if (connection.display == nullptr) return true;
    // Each walk starts at the head of the queue. The last, which finds no repeat, goes on through
    // what it reads from the socket.
    Walk walk;
    XEvent repeat;
    do {
        walk = {.held = held};
    } while (connection.check_if_event(connection.display, &repeat, find_repeat,
                                       reinterpret_cast<XPointer>(&walk)) == True);
    held = walk.held;
    return walk.events_left;
}

void x11_forget_held_keys() {
    held.reset();
}

}  // namespace quendral::platform
