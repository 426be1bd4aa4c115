/*
 * Joins, splits and respells paths. The splitting functions work on the text alone, while
 * matchcase and basepath also ask the disk. matchcase calls itself on the parent folder until it
 * reaches one that exists or runs out of components, and spellingin then settles one component at
 * a time on the way back.
 */
#include "core/io/paths.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/files.h"
#include "platform/process.h"

namespace quendral {
namespace {

namespace fs = std::filesystem;

constexpr auto npos = std::string_view::npos;

// `folder` is empty or ends in "/". Of several spellings the last in byte order is taken, whatever
// order the folder lists them in.
std::string spellingin(const std::string& folder, const std::string& name) {
    if (platform::path_exists(folder + name)) return name;
    // The added "." turns an empty folder into the current one, and "a/" into "a/.".
    const std::vector<std::string> spellings = platform::names_like(folder + ".", name);
    return spellings.empty() ? name : std::ranges::max(spellings);
}

}  // namespace

std::string lumpfile(std::string_view extension) {
    return lumpprefix + std::string(extension);
}

std::string playfile(std::string_view name) {
    return joinpath(playdir, name);
}

std::string programfolder() {
    return getdirname(platform::program_path());
}

std::string matchcase(const std::string& path) {
    if (path.empty() || platform::path_exists(path)) return path;
    // The parent is settled first, because the name is looked up inside it. For "/x" the parent is
    // empty, and the added "/" makes it the root.
    const std::string folder = path.find('/') == npos ? "" : matchcase(getdirname(path)) + "/";
    return folder + spellingin(folder, getfilename(path));
}

std::string joinpath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && !path.ends_with('/')) path += '/';
    return path += name;
}

std::string getfilename(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == npos ? path : path.substr(slash + 1));
}

std::string getdirname(std::string_view path) {
    const auto slash = path.rfind('/');
    // Empty for "x" and for "/x" alike; a caller that must tell them apart looks for the slash
    // itself, as matchcase does.
    return slash == npos ? "" : std::string(path.substr(0, slash));
}

std::string getext(std::string_view path) {
    const std::string name = getfilename(path);
    const auto point = name.rfind('.');
    return point == npos ? "" : name.substr(point + 1);
}

std::string trimext(std::string_view path) {
    return std::string(path.substr(0, path.rfind('.')));
}

std::string basepath(std::string_view path) {
    while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
    fs::path base = path;
    // A folder game started from inside has a name all the same.
    if (base.filename() == "." || base.filename() == "..") {
        // With an error code a failed lookup does not throw, and the path stays as given.
        std::error_code error;
        const fs::path named = fs::canonical(base, error);
        if (!error) base = named;
    }
    // "games/quest.rpg/" ends up as "games/quest".
    return base.replace_extension().string();
}

}  // namespace quendral
