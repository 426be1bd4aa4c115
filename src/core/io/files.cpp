/*
 * Answers questions about files and folders and makes simple changes to them, through File and
 * std::filesystem. Paths are matched without regard to case, either here or inside File.
 * Filesystem errors go into error codes that are mostly ignored, so a failed query reads as false
 * or a shorter list, and the functions that change something report nothing.
 */
#include "core/io/files.h"

#include <filesystem>

#include "core/io/file.h"
#include "core/io/paths.h"
#include "platform/files.h"

namespace quendral {
namespace {

namespace fs = std::filesystem;

bool matchesmask(const std::string& name, std::string_view mask) {
    // "*.*" is the customary mask for everything, with or without an extension.
    return mask == "*.*" || platform::matches_wildcards(name, std::string(mask));
}

bool belongsin(Listing what, const fs::directory_entry& entry) {
    std::error_code ignored;
    // Folders are listed even when their names start with a dot; only files are held back for
    // that.
    if (what == Listing::Folders) return entry.is_directory(ignored);
    const bool hidden = entry.path().filename().string().starts_with('.');
    return entry.is_regular_file(ignored) && (!hidden || what == Listing::FilesAndHidden);
}

}  // namespace

bool isfile(const std::string& path) {
    return !path.empty() && canreadfile(path);
}

bool isdir(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(matchcase(path), ignored);
}

bool canreadfile(const std::string& path) {
    return static_cast<bool>(File::open_read(path));
}

// Opening for update creates a missing file, so a true answer can leave an empty one behind.
// canwritefolder therefore deletes its probe.
bool canwritefile(const std::string& path) {
    return static_cast<bool>(File::open_update(path));
}

bool canwritefolder(const std::string& folder) {
    const std::string probe = joinpath(folder, "writetest.tmp");
    if (!canwritefile(probe)) return false;
    deletefile(probe);
    return true;
}

std::int64_t filesize(const std::string& path) {
    return File::open_read(path).size();
}

void deletefile(const std::string& path) {
    // Only a regular file that can be opened for reading is removed.
    if (isfile(path)) platform::remove_file(matchcase(path));
}

void copyfile(const std::string& source, const std::string& destination) {
    File from = File::open_read(source);
    std::error_code ignored;
    // Creating the copy would empty a file that is its own destination.
    if (!from || fs::equivalent(matchcase(source), matchcase(destination), ignored)) return;
    File::create(destination).write_from(from, from.size());
}

void touchfile(const std::string& path) {
    // Opening is enough to create a missing file, and an existing one keeps its contents.
    File::open_update(path);
}

void makedir(const std::string& path) {
    std::error_code ignored;
    fs::create_directory(matchcase(path), ignored);
}

void removedir(const std::string& path) {
    platform::remove_folder(matchcase(path));
}

std::vector<std::string> listfiles(const std::string& folder, std::string_view mask, Listing what) {
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator entry(joinpath(matchcase(folder), "."), error);
    // An error partway ends the loop, and the names found so far are still returned. They come in
    // the folder's own order, unsorted.
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (matchesmask(name, mask) && belongsin(what, *entry)) names.push_back(name);
    }
    return names;
}

std::vector<std::string> listdrives() {
    return {"/"};
}

std::string getdrivelabel(const std::string& root) {
    // A root that is ready gets an empty label.
    return isdriveready(root) ? "" : "<not ready>";
}

bool isremovable(const std::string& /*root*/) {
    return false;
}

bool isdriveready(const std::string& root) {
    return isdir(root);
}

}  // namespace quendral
