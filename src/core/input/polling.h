// The thread that samples the keys and mouse buttons, so that nothing is missed between frames.
#pragma once

#include <mutex>

namespace quendral {

// Guards what the thread gathers, and keeps its samples apart from the display's uploads.
inline std::mutex inputlock;

void startpolling();
void stoppolling();

// The keyboard's and the mouse's share of the work. The caller holds `inputlock`.
void resetkeys();
void pollkeys();
void resetmousebuttons();
void pollmousebuttons();

}  // namespace quendral
