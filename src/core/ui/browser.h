// The full-screen file browser.
#pragma once

#include <string>

namespace quendral {

enum class BrowseMode { BamSongs = 1, Sprites, Backdrops, MasterPalettes, Songs, Sounds, Games };

// Answers the chosen path, or "" for Esc. It opens in `folder` and leaves there the folder shown
// last; when that is empty it remembers the folder by itself. It fades in after `fade_counter`
// frames, or not at all for 0.
std::string browsefiles(BrowseMode mode, std::string& folder, const std::string& mask,
                        const std::string& temp_folder, int fade_counter);

}  // namespace quendral
