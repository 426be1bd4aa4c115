// Frame pacing: a frame opens with setwait and closes with dowait.
#pragma once

namespace quendral {

constexpr int default_tickms = 55;
inline int tickms = default_tickms;

void setwait(int milliseconds);
void dowait();

}  // namespace quendral
