// Lump archives: named files stored back to back. A game file is one, and so is its script package.
#pragma once

#include <string>
#include <string_view>

namespace quendral {

void unlump(const std::string& archive, const std::string& folder);
void unlumpfile(const std::string& archive, std::string_view filter, const std::string& folder);
bool haslump(const std::string& archive, std::string_view filter);
void packlumps(const std::string& listfile, const std::string& archive, const std::string& folder);

// Copies one file out of a game, which may be an archive or a folder.
void extractfile(const std::string& game, const std::string& name, const std::string& folder,
                 bool only_if_present);

// "?" is one character. "*" is any rest at the end of the pattern, but never empty elsewhere.
bool matchwildcard(std::string_view name, std::string_view pattern);

}  // namespace quendral
