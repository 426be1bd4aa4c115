// An open file, and whole files in memory. Only regular files are ever opened, and none is written
// through a symbolic link: a game's folder could hold one that points anywhere.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace quendral {

using Bytes = std::vector<std::uint8_t>;

inline std::span<const std::uint8_t> textbytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Offsets count from 0. A file that did not open is false, reads nothing and writes nothing.
// Nothing is buffered, so move whole records rather than single bytes where speed matters.
class File {
public:
    File() = default;

    static File open_read(const std::string& path);    // any failure but absence is logged
    static File open_update(const std::string& path);  // created when missing, else kept
    static File create(const std::string& path);       // emptied

    // The same as create, without the search for a file whose name differs only in case.
    static File create_exact(const std::string& path);

    explicit operator bool() const { return static_cast<bool>(handle); }

    std::int64_t size() const;
    std::int64_t tell() const { return position; }

    // After a negative offset nothing is read or written.
    void seek(std::int64_t offset) { position = offset; }

    // Answers how many bytes there were; the rest of `bytes` is left alone.
    std::size_t read(std::span<std::uint8_t> bytes);
    bool write(std::span<const std::uint8_t> bytes);

    // Exactly `count` bytes, with zeros for those past the end of the file.
    Bytes read_padded(std::size_t count);

    // Writes the next `count` bytes of `source`, padded likewise.
    bool write_from(File& source, std::int64_t count);

private:
    explicit File(platform::FileHandle handle) : handle(std::move(handle)) {}
    friend bool replacefile(const std::string& path, std::span<const std::uint8_t> contents);

    platform::FileHandle handle;
    std::int64_t position = 0;
};

// Nothing for a file that is missing, cannot be read, or is too large for any lump or save file.
std::optional<Bytes> readfile(const std::string& path);

// The lines of a text file, ended by CR LF or LF. A missing file has none.
std::vector<std::string> readlines(const std::string& path);

// Written to a sibling file, flushed and renamed, so that a crash or a full disk leaves the old
// contents whole. False when the file is unchanged.
[[nodiscard]] bool replacefile(const std::string& path, std::span<const std::uint8_t> contents);

// While it lives, other runs of the program wait for their turn at that file, as far as the file
// system has locks. What is locked is the file's folder, since `replacefile` swaps the file itself.
class FileLock {
public:
    explicit FileLock(const std::string& path);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    platform::FileHandle folder;
};

}  // namespace quendral
