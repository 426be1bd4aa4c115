// The X connection under SDL's window, which the player can wait on and look into without SDL.
#pragma once

#include <bitset>
#include <cstddef>

#include <SDL.h>

namespace quendral::platform {

constexpr int no_x11_connection = -1;

// Its socket's file descriptor, or no_x11_connection when the window is not on X. Found once.
int x11_connection(SDL_Window* window);

// Takes the repeats of held keys out of what X has sent and nobody has taken yet, and answers
// whether any event is left. The player ignores repeats, and SDL would answer each one with a
// round trip to the server. Reads what has come on the socket: SDL may have read some events with
// an answer to a request, and then the socket no longer shows them. True when the window is not
// on X.
bool x11_drop_key_repeats(SDL_Window* window);

// SDL has let go of a key, or of all of them. It may have read that release from the socket before
// x11_drop_key_repeats could look at it.
void x11_forget_held_keys();

// Which of X's key presses are repeats, told from the events in their order. SDL asks X to send a
// held key's repeats as presses alone, so a press of a key that is down is one. Without that
// request X sends a release before each repeat, and none is found.
class KeyRepeats {
public:
    enum class Event { Press, Release, FocusChange, Other };

    // Answers whether the event is a repeat, which may be taken out. A press straight after a
    // release never is: SDL takes a release and a press of one key that follow each other within
    // two milliseconds for a repeat, and taking out what lay between them would make a pair.
    bool take(Event event, unsigned int key);

    // Any key that SDL lets go of may have been released in an event that SDL read first, so then
    // none counts as down until it is pressed again.
    void forget() { held.reset(); }

private:
    static constexpr std::size_t key_codes = 256;  // X's key codes are a byte

    std::bitset<key_codes> held;
    bool after_release = false;
};

}  // namespace quendral::platform
