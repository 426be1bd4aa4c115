// The three stages of the upgrade, in their order. Each may throw LumpNotWritten.
#pragma once

#include "core/video/font.h"

namespace quendral {

// From the game's format version to the current one, a version at a time.
void raise_format_version(Font8x8& game_font);

// Creates the lumps that the game's editor did not know, and pads the records that have grown.
void complete_lumps();

// Each fix is applied to a game once, and remembered in "fixbits.bin".
void apply_fixes();

}  // namespace quendral
