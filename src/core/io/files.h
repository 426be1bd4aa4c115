// Files and folders by name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quendral {

bool isfile(const std::string& path);
bool isdir(const std::string& path);
bool canreadfile(const std::string& path);
bool canwritefile(const std::string& path);  // leaves an empty file where there was none
bool canwritefolder(const std::string& folder);
std::int64_t filesize(const std::string& path);  // 0 when missing

void deletefile(const std::string& path);
void copyfile(const std::string& source, const std::string& destination);
void touchfile(const std::string& path);
void makedir(const std::string& path);
void removedir(const std::string& path);  // only when empty

enum class Listing { Files, FilesAndHidden, Folders };

// The names in a folder that match a wildcard mask, in no particular order. Hidden files are
// those that start with a point; "." and ".." are never listed.
std::vector<std::string> listfiles(const std::string& folder, std::string_view mask, Listing what);

// There is one drive, "/".
std::vector<std::string> listdrives();
std::string getdrivelabel(const std::string& root);
bool isremovable(const std::string& root);
bool isdriveready(const std::string& root);

}  // namespace quendral
