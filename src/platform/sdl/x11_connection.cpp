/*
 * Takes the repeats of held keys out of Xlib's event queue before SDL reads them, and gives out
 * the connection's descriptor for waiting. Both entry points go through one cached lookup of the
 * display. Dropping repeats walks the queue with a predicate that feeds each event to a
 * KeyRepeats, whose state outlives the call in known_repeats, so a key held since an earlier call
 * is still known.
 */
#include "platform/sdl/x11_connection.h"

#include <optional>
#include <utility>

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
    // With RTLD_NOLOAD this only finds an Xlib already in the process, and null otherwise.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (xlib == nullptr) return nullptr;
    return reinterpret_cast<CheckIfEvent>(dlsym(xlib, "XCheckIfEvent"));
}

const Connection& connection_of(SDL_Window* window) {
    // The first call settles the answer for good, an empty Connection included. Without the
    // function the display stays null too, so callers test only the display.
    static std::optional<Connection> connection;
    if (!connection) {
        SDL_SysWMinfo info;
        // SDL reads this version to learn the struct's layout, so it must be set before the query.
        SDL_VERSION(&info.version);
        const bool on_x11 =
            SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11;
        const CheckIfEvent check_if_event = on_x11 ? find_check_if_event() : nullptr;
        connection = check_if_event != nullptr ? Connection{info.info.x11.display, check_if_event}
                                               : Connection{};
    }
    return *connection;
}

KeyRepeats known_repeats;

struct Walk {
    KeyRepeats repeats;
    bool events_left = false;
};

KeyRepeats::Event kind_of(const XEvent& event) {
    switch (event.type) {
        case KeyPress: return KeyRepeats::Event::Press;
        case KeyRelease: return KeyRepeats::Event::Release;
        case FocusIn:
        case FocusOut:
        case KeymapNotify: return KeyRepeats::Event::FocusChange;
        default: return KeyRepeats::Event::Other;
    }
}

// Stops at the first repeat, which the caller takes out of the queue.
Bool find_repeat(Display* /*display*/, XEvent* event, XPointer walk_pointer) {
    Walk& walk = *reinterpret_cast<Walk*>(walk_pointer);
    const KeyRepeats::Event kind = kind_of(*event);
    const bool key = kind == KeyRepeats::Event::Press || kind == KeyRepeats::Event::Release;
    // XEvent is a union, so the keycode is read only from key events; take ignores the 0 passed
    // for others.
    if (walk.repeats.take(kind, key ? event->xkey.keycode : 0)) return True;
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
        // A new walk meets the events left in the queue again, so it must start from the state
        // before them. With two presses of one key queued, the first walk takes the second press;
        // keeping its state would make the next walk take the first press too.
        walk = {.repeats = known_repeats};
    } while (connection.check_if_event(connection.display, &repeat, find_repeat,
                                       reinterpret_cast<XPointer>(&walk)) == True);
    // This state already counts the events left in the queue, so SDL should have taken them before
    // the next call.
    known_repeats = walk.repeats;
    return walk.events_left;
}

void x11_forget_held_keys() {
    known_repeats.forget();
}

bool KeyRepeats::take(Event event, unsigned int key) {
    // Updated for every kind of event, so even an Other between a release and a press ends
    // "straight after".
    const bool follows_release = std::exchange(after_release, event == Event::Release);
    const bool known = key < held.size();
    switch (event) {
        case Event::Press:
            // The bitset throws on an index outside its size, so larger key codes are never looked
            // up.
            if (!known) return false;
            if (held.test(key)) return !follows_release;
            held.set(key);
            return false;
        case Event::Release:
            if (known) held.reset(key);
            return false;
        case Event::FocusChange: held.reset(); return false;
        case Event::Other: return false;
    }
    return false;
}

}  // namespace quendral::platform
