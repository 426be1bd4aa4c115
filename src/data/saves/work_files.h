// Housekeeping in the temp and play folders.
#pragma once

namespace quendral {

// Fresh working copies of the enemies and formations.
void copyworkfiles();

// Empties both folders, sparing an unpacked game's own files.
void clearworkfolders();

}  // namespace quendral
