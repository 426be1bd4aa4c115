// SDL's events arrive on the main thread, which publishes them here for the polling thread.
#include "platform/input.h"

#include <atomic>
#include <csignal>
#include <mutex>
#include <set>
#include <utility>

#include "platform/sdl/backend.h"
#include "platform/sdl/x11_connection.h"

namespace quendral::platform {
namespace {

// The state that both threads share, touched only under `published_lock`. `held` and `mouse`
// follow the present state, while `tapped` and `clicked` gather presses until a reader takes them.
struct Published {
    std::set<SDL_Scancode> held;  // by SDL's code, as two keys may share a PC one
    std::bitset<scancode_count> tapped;
    MouseReading mouse;
    int clicked = 0;
    bool mouse_readable = false;
};

std::mutex published_lock;
Published published;

// Kept outside the lock, because a signal handler must not wait for a mutex.
std::atomic<bool> closing = false;
static_assert(decltype(closing)::is_always_lock_free, "a signal handler sets it");

void take_key(const SDL_KeyboardEvent& event) {
    if (event.state == SDL_RELEASED) x11_forget_held_keys();
    const Key key = pc_key(event.keysym.scancode);
    // A repeat would mark a held key as tapped again after every sample. Keys without a PC code
    // stay out of `held`, or sample_keys would set bit 0 for them.
    if (key == Key::None || event.repeat != 0) return;
    const std::scoped_lock lock(published_lock);
    if (event.state == SDL_PRESSED) {
        published.held.insert(event.keysym.scancode);
        published.tapped.set(static_cast<int>(key));
    } else {
        // With both Enters down, letting go of one leaves the other in the set, so bit 28 stays
        // set in the samples.
        published.held.erase(event.keysym.scancode);
    }
}

int button_bit(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 1;
        case SDL_BUTTON_RIGHT: return 2;
        case SDL_BUTTON_MIDDLE: return 4;
        // No bits, so that other buttons change nothing in the masks.
        default: return 0;
    }
}

void take_button(const SDL_MouseButtonEvent& event) {
    const int bit = button_bit(event.button);
    const std::scoped_lock lock(published_lock);
    if (event.state == SDL_PRESSED) {
        published.mouse.buttons |= bit;
        published.clicked |= bit;
    } else {
        published.mouse.buttons &= ~bit;
    }
}

void take_wheel(const SDL_MouseWheelEvent& event) {
    const std::scoped_lock lock(published_lock);
    // A running total that reading does not reset; a reader gets the movement by comparing two
    // readings.
    published.mouse.wheel += event.y;
}

void take_window_event(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return repaint_window();
        case SDL_WINDOWEVENT_CLOSE: closing = true; return;
        default: return;
    }
}

// SDL releases every key by itself when the window loses the focus.
void take_event(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return take_key(event.key);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return take_button(event.button);
        case SDL_MOUSEWHEEL: return take_wheel(event.wheel);
        case SDL_WINDOWEVENT: return take_window_event(event.window);
        case SDL_QUIT: closing = true; return;
        default: return;
    }
}

void publish_pointer(SDL_Point in_window) {
    // The mapping and the questions to SDL come before the lock, which is then held only for the
    // copying.
    const SDL_Point position = window_to_frame(in_window);
    const bool readable = SDL_GetKeyboardFocus() != nullptr && SDL_GetMouseFocus() != nullptr;
    const std::scoped_lock lock(published_lock);
    published.mouse.x = position.x;
    published.mouse.y = position.y;
    published.mouse_readable = readable;
}

}  // namespace

// SIGHUP comes when the terminal that started the player closes. Started with nohup, the player
// keeps ignoring it.
void catch_close_signals() {
    const auto request_close = [](int) { closing = true; };
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, request_close);
    // std::signal answers the handler it replaced, so an ignored SIGHUP shows only after the
    // change and is then put back.
    if (std::signal(SIGHUP, request_close) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
}

void pump_events() {
    if (sdl_window() == nullptr) return;
    // A pass over SDL's events costs more than the rest of an idle frame.
    const bool from_x = x11_drop_key_repeats(sdl_window());
    // SDL_HasEvents looks only at what is already queued, so the answer about X is needed too
    // before the pass can be skipped.
    if (!from_x && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) take_event(event);
    SDL_Point pointer;
    // take_event ignores motion events; the position is read once here, after the queue is empty.
    SDL_GetMouseState(&pointer.x, &pointer.y);
    publish_pointer(pointer);
}

bool close_requested() {
    return closing;
}

std::bitset<scancode_count> sample_keys() {
    const std::scoped_lock lock(published_lock);
    // Taken and cleared under one lock, so that a key pressed and released between two samples
    // shows in exactly one of them.
    auto keys = std::exchange(published.tapped, {});
    for (const SDL_Scancode scancode : published.held) keys.set(static_cast<int>(pc_key(scancode)));
    return keys;
}

void release_keys() {
    const std::scoped_lock lock(published_lock);
    // A key that is still down now sends only repeats, which take_key drops, so it stays released
    // until a fresh press.
    published.held.clear();
    published.tapped.reset();
}

std::optional<MouseReading> read_mouse() {
    const std::scoped_lock lock(published_lock);
    // Taken even when no reading is given, so that a click made while the mouse is unreadable does
    // not turn up later.
    const int clicked = std::exchange(published.clicked, 0);
    if (!published.mouse_readable) return std::nullopt;
    MouseReading reading = published.mouse;
    // A left click that began and ended since the last call has `buttons` 0 and `clicked` 1: this
    // reading says 1, the next 0.
    reading.buttons |= clicked;  // a click may be over before anyone looks
    return reading;
}

void move_pointer(int x, int y) {
    if (sdl_window() == nullptr) return;
    const SDL_Point target = frame_to_window({x, y});
    SDL_WarpMouseInWindow(sdl_window(), target.x, target.y);
    // Published at once, so that read_mouse gives the new place without waiting for the next
    // pump_events.
    publish_pointer(target);
}

void hide_pointer() {
    SDL_ShowCursor(SDL_DISABLE);
}

}  // namespace quendral::platform
