// An open file, and whole files in memory. Only regular files are ever opened.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quendral {

using Bytes = std::vector<std::uint8_t>;

// Offsets count from 0. A file that did not open is false, reads nothing and writes nothing.
class File {
public:
    File() = default;
    static File open_read(const std::string& path);
    static File open_update(const std::string& path);  // created when missing, else kept
    static File create(const std::string& path);       // emptied

    explicit operator bool() const { return stream != nullptr; }

    std::int64_t size();
    std::int64_t tell();
    void seek(std::int64_t offset);  // after a negative offset nothing is read or written

    // Answers how many bytes there were; the rest of `bytes` is left alone.
    std::size_t read(std::span<std::uint8_t> bytes);
    bool write(std::span<const std::uint8_t> bytes);

private:
    struct Closer {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };
    std::unique_ptr<std::FILE, Closer> stream;
};

std::optional<Bytes> readfile(const std::string& path);

// Written to a sibling file, flushed and renamed, so that a crash or a full disk leaves the old
// contents whole. False when the file is unchanged.
[[nodiscard]] bool replacefile(const std::string& path, std::span<const std::uint8_t> contents);

}  // namespace quendral
