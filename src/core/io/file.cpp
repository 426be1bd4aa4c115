#include "core/io/file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/io/paths.h"
#include "core/util/log.h"

namespace quendral {
namespace {

constexpr int for_writing = O_RDWR | O_CREAT | O_NOFOLLOW;
constexpr std::int64_t copy_block_size = 256 * 1024;

// A link or a sparse file in a game's folder can be of any size and cost its maker nothing.
constexpr std::int64_t largest_whole_file = 64 << 20;

// Repeats pread or pwrite until all is moved or nothing more can be. Answers the bytes moved.
template <class Call, class Byte>
std::size_t transfer(Call call, int descriptor, std::span<Byte> bytes, std::int64_t& position) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t moved = call(descriptor, &bytes[done], bytes.size() - done, position);
        if (moved < 0 && errno == EINTR) continue;
        if (moved <= 0) break;
        done += moved;
        position += moved;
    }
    return done;
}

int openfolderof(const std::string& path) {
    const std::string folder = path.substr(0, path.size() - getfilename(path).size()) + ".";
    return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// A rename outlasts a power cut only once the folder itself is on the disk.
void syncfolderof(const std::string& path) {
    const int descriptor = openfolderof(path);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

// O_NONBLOCK, because opening a pipe would wait for ever. What is no regular file counts as absent.
File::File(const std::string& path, int flags)
    : descriptor(open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666)) {
    struct stat status {};
    if (descriptor < 0 || (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode))) return;
    close(std::exchange(descriptor, -1));
    errno = ENOENT;
}

File& File::operator=(File&& other) noexcept {
    File old;
    old.descriptor = std::exchange(descriptor, std::exchange(other.descriptor, -1));
    position = other.position;
    return *this;
}

File::~File() {
    if (descriptor >= 0) close(descriptor);
}

File File::open_read(const std::string& path) {
    File file(path, O_RDONLY);
    if (!file && errno == ENOENT) file = File(matchcase(path), O_RDONLY);
    const int error = errno;
    if (!file && error != ENOENT && error != ENOTDIR) logdebug("Error {} reading {}", error, path);
    return file;
}

File File::open_update(const std::string& path) {
    return {matchcase(path), for_writing};
}

File File::create(const std::string& path) {
    return create_exact(matchcase(path));
}

File File::create_exact(const std::string& path) {
    return {path, for_writing | O_TRUNC};
}

std::int64_t File::size() const {
    struct stat status {};
    return fstat(descriptor, &status) == 0 ? status.st_size : 0;
}

std::size_t File::read(std::span<std::uint8_t> bytes) {
    return transfer(pread, descriptor, bytes, position);
}

bool File::write(std::span<const std::uint8_t> bytes) {
    return *this && transfer(pwrite, descriptor, bytes, position) == bytes.size();
}

Bytes File::read_padded(std::size_t count) {
    Bytes bytes(count);
    read(bytes);
    return bytes;
}

bool File::write_from(File& source, std::int64_t count) {
    // Kept between calls: an archive has hundreds of lumps, and fresh memory is slow to come by.
    static Bytes buffer(copy_block_size);
    for (; count > 0; count -= copy_block_size) {
        const auto block = std::span(buffer).first(std::min(count, copy_block_size));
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
    if (file.read(contents) < contents.size()) return std::nullopt;
    return contents;
}

std::vector<std::string> readlines(const std::string& path) {
    const Bytes contents = readfile(path).value_or(Bytes());
    std::istringstream text(std::string(contents.begin(), contents.end()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        if (line.ends_with('\r')) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool replacefile(const std::string& path, std::span<const std::uint8_t> contents) {
    const std::string target = matchcase(path);
    struct stat old {};
    const bool replacing = lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    if (replacing && access(target.c_str(), W_OK) != 0) return false;

    // A sibling of this name can only be what a crashed run left behind.
    const std::string sibling = fmt::format("{}.{}.tmp", target, getpid());
    unlink(sibling.c_str());
    File file(sibling, for_writing | O_EXCL);
    if (!file) return false;
    if (replacing) fchmod(file.descriptor, old.st_mode & ACCESSPERMS);

    if (!file.write(contents) || fsync(file.descriptor) != 0 ||
        std::rename(sibling.c_str(), target.c_str()) != 0) {
        unlink(sibling.c_str());
        return false;
    }
    syncfolderof(target);
    return true;
}

FileLock::FileLock(const std::string& path) : folder(openfolderof(matchcase(path))) {
    if (folder >= 0) flock(folder, LOCK_EX);
}

FileLock::~FileLock() {
    if (folder >= 0) close(folder);
}

}  // namespace quendral
