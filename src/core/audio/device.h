// The audio device, which music and sound effects share. Without one, both stay silent.
#pragma once

namespace quendral {

void setupaudio();
void closeaudio();

}  // namespace quendral
