// Screenshots.
#pragma once

namespace quendral {

// Saves `viewpage` as a BMP file beside the game, under the next free number.
void takescreenshot();

}  // namespace quendral
