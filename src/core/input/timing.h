// Frame pacing: a frame opens with setwait and closes with dowait.
#pragma once

namespace quendral {

constexpr int default_tickms = 55;
inline int tickms = default_tickms;

// The nap that getkey takes between two looks at the keys.
constexpr int key_nap_ms = 50;

void setwait(int milliseconds);
void dowait();

}  // namespace quendral
