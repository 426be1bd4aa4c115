/*
 * Reads and writes files at a position that each File keeps for itself, and builds whole-file
 * loading and replacing on top. Most paths go through matchcase, so a name that differs only in
 * case still finds its file. Failures come back as a false File, an empty optional or false.
 */
#include "core/io/file.h"

#include <algorithm>
#include <cerrno>
#include <sstream>

#include "core/io/paths.h"
#include "core/util/log.h"
#include "platform/process.h"

namespace quendral {
namespace {

using platform::FileAccess;

constexpr std::int64_t copy_block_size = 256 * 1024;

// A link or a sparse file in a game's folder can be of any size and cost its maker nothing.
constexpr std::int64_t largest_whole_file = 64 << 20;

// The added dot keeps the result a valid folder for a bare name: "a.sav" gives "." and
// "saves/a.sav" gives "saves/.".
std::string folderof(const std::string& path) {
    return path.substr(0, path.size() - getfilename(path).size()) + ".";
}

}  // namespace

File File::open_read(const std::string& path) {
    platform::OpenedFile opened = platform::open_file(path, FileAccess::Read);
    // The exact name is tried first, and the search by case runs only when nothing has that name.
    if (!opened.file && opened.error == ENOENT) {
        opened = platform::open_file(matchcase(path), FileAccess::Read);
    }
    const int error = opened.error;
    if (!opened.file && error != ENOENT && error != ENOTDIR) {
        logdebug("Error {} reading {}", error, path);
    }
    return File(std::move(opened.file));
}

File File::open_update(const std::string& path) {
    return File(platform::open_file(matchcase(path), FileAccess::Update).file);
}

File File::create(const std::string& path) {
    return create_exact(matchcase(path));
}

File File::create_exact(const std::string& path) {
    return File(platform::open_file(path, FileAccess::Create).file);
}

std::int64_t File::size() const {
    return platform::file_size(handle);
}

std::size_t File::read(std::span<std::uint8_t> bytes) {
    const std::size_t moved = platform::read_at(handle, position, bytes);
    position += moved;
    return moved;
}

// A partial write still moves the position, but answers false.
bool File::write(std::span<const std::uint8_t> bytes) {
    if (!*this) return false;
    const std::size_t moved = platform::write_at(handle, position, bytes);
    position += moved;
    return moved == bytes.size();
}

Bytes File::read_padded(std::size_t count) {
    Bytes bytes(count);
    read(bytes);
    return bytes;
}

bool File::write_from(File& source, std::int64_t count) {
    // Kept between calls: an archive has hundreds of lumps, and fresh memory is slow to come by.
    static Bytes buffer(copy_block_size);
    // A count of 300000 goes out as one block of 262144 bytes and one of 37856.
    for (; count > 0; count -= copy_block_size) {
        const auto block = std::span(buffer).first(std::min(count, copy_block_size));
        // The buffer still holds the previous block, so whatever the read did not fill must be
        // zeroed.
        std::ranges::fill(block.subspan(source.read(block)), 0);
        if (!write(block)) return false;
    }
    return true;
}

std::optional<Bytes> readfile(const std::string& path) {
    File file = File::open_read(path);
    if (!file) return std::nullopt;
    const std::int64_t size = file.size();
    if (size > largest_whole_file) {
        logdebug("{} is too large to load", path);
        return std::nullopt;
    }
    Bytes contents(size);
    // A file that shrank after its size was taken counts as unreadable, rather than being returned
    // with zeros at its end.
    if (file.read(contents) < contents.size()) return std::nullopt;
    return contents;
}

std::vector<std::string> readlines(const std::string& path) {
    const Bytes contents = readfile(path).value_or(Bytes());
    std::istringstream text(std::string(contents.begin(), contents.end()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        // getline removes only the LF, so the CR of a CR LF ending is still there.
        if (line.ends_with('\r')) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool replacefile(const std::string& path, std::span<const std::uint8_t> contents) {
    const std::string target = matchcase(path);
    const auto permissions = platform::regular_file_permissions(target);
    // A rename asks for rights to the folder, not to the file it replaces, so a write-protected
    // target has to be refused here.
    if (permissions && !platform::may_write(target)) return false;

    // A sibling of this name can only be what a crashed run left behind.
    const std::string sibling = fmt::format("{}.{}.tmp", target, platform::process_id());
    platform::remove_file(sibling);
    File file(platform::open_file(sibling, FileAccess::CreateNew).file);
    if (!file) return false;
    // The sibling becomes the target, so it takes over the old file's permissions.
    if (permissions) platform::set_permissions(file.handle, *permissions);

    // The order matters: the contents must be on the disk before the rename, or a crash could
    // leave the target's name on a half-written file.
    if (!file.write(contents) || !platform::flush_to_disk(file.handle) ||
        !platform::rename_file(sibling, target)) {
        platform::remove_file(sibling);
        return false;
    }
    // A rename outlasts a power cut only once the folder itself is on the disk.
    platform::flush_folder(folderof(target));
    return true;
}

FileLock::FileLock(const std::string& path)
    : folder(platform::lock_folder(folderof(matchcase(path)))) {}

}  // namespace quendral
