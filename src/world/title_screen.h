// The title screen.
#pragma once

namespace quendral {

// Answers whether the player wants to play.
bool title_screen();

// Fades in the title song, if the game has one.
void play_title_song();

}  // namespace quendral
