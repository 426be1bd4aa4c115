// What each mode of the file browser makes of a file.
#pragma once

#include <optional>
#include <string>

#include "core/ui/browser_list.h"

namespace quendral {

// The row for a file in the list's folder, or nothing when the mode leaves it out.
std::optional<BrowseEntry> examinefile(const BrowseList& list, const std::string& name);

// `formats` is a mask of MusicFormat codes. Where a format has a signature, the file must bear it.
bool checkmusicfile(const std::string& path, int formats);
std::string describemp3preview();

}  // namespace quendral
