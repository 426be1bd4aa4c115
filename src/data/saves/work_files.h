// Housekeeping in the temp and play folders.
#pragma once

#include <string>
#include <string_view>

namespace quendral {

// `doomed` is asked about each file's name, in lower case.
void deletefilesnamed(const std::string& folder, bool (*doomed)(std::string_view name));

// Fresh working copies of the enemies and formations.
void copyworkfiles();

// Empties both folders, sparing an unpacked game's own files.
void clearworkfolders();

}  // namespace quendral
