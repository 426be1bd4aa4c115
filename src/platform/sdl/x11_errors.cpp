// A window that something outside destroys makes every later X request fail. Xlib's own answer to
// a failed request ends the process on the spot, past all clean-up, so such a failure is taken as
// a request to close the window instead. It need not name our window: the frame that a window
// manager put round it goes with it, and a request about that frame may fail first.
#include "platform/sdl/x11_errors.h"

#include <csignal>

#include <SDL_syswm.h>
#include <dlfcn.h>

namespace quendral::platform {
namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

ErrorHandler previous_handler = nullptr;
volatile std::sig_atomic_t lost = 0;

int on_x_error(Display* display, XErrorEvent* error) {
    const bool gone = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (gone) {
        lost = 1;
        // Not an SDL event: SDL would wake its event wait by sending to the lost window, which
        // fails again.
        std::raise(SIGTERM);
        return 0;
    }
    return previous_handler != nullptr ? previous_handler(display, error) : 0;
}

// SDL loads Xlib by itself; the player does not link it.
SetErrorHandler find_set_error_handler() {
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (xlib == nullptr) return nullptr;
    return reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler"));
}

}  // namespace

void watch_for_lost_window(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    const SetErrorHandler set_error_handler = find_set_error_handler();
    if (set_error_handler == nullptr) return;
    const ErrorHandler replaced = set_error_handler(on_x_error);
    if (replaced != on_x_error) previous_handler = replaced;
}

bool window_lost() {
    return lost != 0;
}

}  // namespace quendral::platform
