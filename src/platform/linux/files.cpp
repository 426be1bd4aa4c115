/*
 * Wraps the POSIX file calls behind the portable interface. Descriptors from open go straight into
 * a FileHandle, whose destructor closes them, so no function here has to close one on its way out.
 * Reads and writes share one loop, transfer, which hands its own offset to pread or pwrite and so
 * leaves the descriptor's file position alone. Failures come back as false, zero, an empty result
 * or an error number, or are dropped where the function returns nothing.
 */
#include "platform/files.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quendral::platform {
namespace {

// With O_NOFOLLOW, opening fails if the last part of the path is a symbolic link; links among the
// folders before it are still followed.
constexpr int for_writing = O_RDWR | O_CREAT | O_NOFOLLOW;

int open_flags(FileAccess access) {
    switch (access) {
        case FileAccess::Read: return O_RDONLY;
        case FileAccess::Update: return for_writing;
        case FileAccess::Create: return for_writing | O_TRUNC;
        case FileAccess::CreateNew: return for_writing | O_EXCL;
    }
    return O_RDONLY;
}

// Repeats pread or pwrite until all is moved or nothing more can be.
template <class Call, class Byte>
std::size_t transfer(Call call, int descriptor, std::span<Byte> bytes, std::int64_t offset) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t moved = call(descriptor, &bytes[done], bytes.size() - done, offset);
        // A signal came before any byte moved: the same call is made again.
        if (moved < 0 && errno == EINTR) continue;
        // Zero is the end of the file when reading. The short count is all that the caller learns
        // of an end or an error.
        if (moved <= 0) break;
        // If 10 bytes are wanted at offset 100 and 4 move, the next call asks for 6 at offset 104.
        done += moved;
        offset += moved;
    }
    return done;
}

FileHandle open_folder(const std::string& folder) {
    // O_CLOEXEC keeps a program started meanwhile from inheriting the descriptor, and with it the
    // lock of lock_folder.
    return FileHandle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

struct FolderCloser {
    void operator()(DIR* folder) const { closedir(folder); }
};

}  // namespace

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    // The inner exchange empties `other`, the outer one installs its number, and `old` closes the
    // former one on return. Assigned to itself, the handle gets its number back and `old` holds
    // -1, so nothing is closed.
    FileHandle old(std::exchange(number, std::exchange(other.number, -1)));
    return *this;
}

FileHandle::~FileHandle() {
    if (number >= 0) close(number);
}

// O_NONBLOCK, because opening a pipe would wait for ever.
OpenedFile open_file(const std::string& path, FileAccess access) {
    const int flags = open_flags(access) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    OpenedFile opened{FileHandle(open(path.c_str(), flags, 0666))};
    struct stat status {};
    const int descriptor = opened.file.system_number();
    if (descriptor < 0) {
        // Read before any other call can change it.
        opened.error = errno;
    } else if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        // This closes the descriptor, which may change errno, so errno is set only afterwards.
        opened.file = FileHandle();
        opened.error = errno = ENOENT;
    }
    return opened;
}

std::int64_t file_size(const FileHandle& file) {
    struct stat status {};
    return fstat(file.system_number(), &status) == 0 ? status.st_size : 0;
}

std::size_t read_at(const FileHandle& file, std::int64_t offset, std::span<std::uint8_t> bytes) {
    return transfer(pread, file.system_number(), bytes, offset);
}

std::size_t write_at(const FileHandle& file, std::int64_t offset,
                     std::span<const std::uint8_t> bytes) {
    return transfer(pwrite, file.system_number(), bytes, offset);
}

bool flush_to_disk(const FileHandle& file) {
    return fsync(file.system_number()) == 0;
}

std::optional<FilePermissions> regular_file_permissions(const std::string& path) {
    struct stat status {};
    // lstat looks at a link itself, which is then no regular file; stat would follow it.
    if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    // Drops the file type and the set-id and sticky bits: 0100644 becomes 0644.
    return FilePermissions{status.st_mode & ACCESSPERMS};
}

void set_permissions(const FileHandle& file, FilePermissions permissions) {
    fchmod(file.system_number(), static_cast<mode_t>(permissions));
}

bool may_write(const std::string& path) {
    return access(path.c_str(), W_OK) == 0;
}

bool path_exists(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

bool rename_file(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

void remove_file(const std::string& path) {
    unlink(path.c_str());
}

void append_to_file(const std::string& path, std::string_view text) {
    // O_APPEND moves to the end as part of each write, so that two writers do not overwrite each
    // other. O_NONBLOCK makes a pipe without a reader fail to open.
    constexpr int flags = O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const FileHandle file(open(path.c_str(), flags, 0666));
    if (!file) return;
    [[maybe_unused]] const auto written = write(file.system_number(), text.data(), text.size());
}

FolderMade make_private_folder(const std::string& path) {
    if (mkdir(path.c_str(), S_IRWXU) == 0) return FolderMade::Made;
    return errno == EEXIST ? FolderMade::NameTaken : FolderMade::Failed;
}

void remove_folder(const std::string& path) {
    rmdir(path.c_str());
}

std::vector<std::string> names_like(const std::string& folder, const std::string& name) {
    std::vector<std::string> names;
    const std::unique_ptr<DIR, FolderCloser> listing(opendir(folder.c_str()));
    if (!listing) return names;
    while (const dirent* entry = readdir(listing.get())) {
        // The name is copied because the next readdir may overwrite the entry.
        if (strcasecmp(entry->d_name, name.c_str()) == 0) names.emplace_back(entry->d_name);
    }
    return names;
}

bool matches_wildcards(const std::string& name, const std::string& mask) {
    // Without FNM_PATHNAME and FNM_PERIOD, "*" also matches a slash or a leading dot.
    return fnmatch(mask.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
}

void flush_folder(const std::string& folder) {
    const FileHandle handle = open_folder(folder);
    if (handle) fsync(handle.system_number());
}

FileHandle lock_folder(const std::string& folder) {
    FileHandle handle = open_folder(folder);
    // The lock belongs to the open folder, so closing the returned handle releases it.
    if (handle) flock(handle.system_number(), LOCK_EX);
    return handle;
}

}  // namespace quendral::platform
