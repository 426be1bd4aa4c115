// Files and folders as the system keeps them. Names are taken exactly as they are spelt: finding
// the spelling that the disk uses is left to the caller.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quendral::platform {

// An open file or folder, closed when the handle goes.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int number) : number(number) {}
    FileHandle(FileHandle&& other) noexcept : number(std::exchange(other.number, -1)) {}
    FileHandle& operator=(FileHandle&& other) noexcept;
    ~FileHandle();

    explicit operator bool() const { return number >= 0; }

    // The system's own number for it, which only the platform layer makes sense of.
    int system_number() const { return number; }

private:
    int number = -1;
};

enum class FileAccess {
    Read,
    Update,     // read and written; created when missing, else kept as it is
    Create,     // the same, but emptied
    CreateNew,  // the same, but only when nothing bears the name yet
};

// The file, or the system's number for the error that kept it shut. Only regular files open; any
// other kind of thing is reported missing (ENOENT). Nothing is opened for writing through a
// symbolic link, and a pipe never makes the opening wait.
struct OpenedFile {
    FileHandle file;
    int error = 0;
};

OpenedFile open_file(const std::string& path, FileAccess access);

std::int64_t file_size(const FileHandle& file);  // 0 when unknown

// From byte `offset` on, until all is moved or nothing more can be. Answer the bytes moved.
std::size_t read_at(const FileHandle& file, std::int64_t offset, std::span<std::uint8_t> bytes);
std::size_t write_at(const FileHandle& file, std::int64_t offset,
                     std::span<const std::uint8_t> bytes);

// Returns once what was written is on the disk, or answers false.
bool flush_to_disk(const FileHandle& file);

// Who may read and write a file, as the system encodes it.
enum class FilePermissions : unsigned {};

// Those of a regular file of exactly that name. Nothing when there is none, or it is a link.
std::optional<FilePermissions> regular_file_permissions(const std::string& path);
void set_permissions(const FileHandle& file, FilePermissions permissions);

// Whether this process may write to what bears the name.
bool may_write(const std::string& path);

// Whether anything bears the name, a link that leads nowhere included.
bool path_exists(const std::string& path);

// Replaces whatever bears the new name, in one step.
bool rename_file(const std::string& from, const std::string& to);
void remove_file(const std::string& path);

// Adds the text at the end of a file, which is created when missing. Nothing is written through a
// symbolic link, a pipe never makes it wait, and a failure loses the text.
void append_to_file(const std::string& path, std::string_view text);

enum class FolderMade { Made, NameTaken, Failed };

// A folder that only this user may enter.
FolderMade make_private_folder(const std::string& path);
void remove_folder(const std::string& path);  // only when empty

// The names in a folder that differ from `name` at most in the case of their letters, in the order
// the system lists them. None when the folder cannot be read.
std::vector<std::string> names_like(const std::string& folder, const std::string& name);

// A shell's wildcards ("*", "?" and "[...]"), with no regard to case.
bool matches_wildcards(const std::string& name, const std::string& mask);

// Puts a folder's list of names on the disk, so that a rename in it outlasts a power cut.
void flush_folder(const std::string& folder);

// Waits until no other process holds the folder, and holds it until the handle goes. Nothing when
// the folder cannot be opened.
FileHandle lock_folder(const std::string& folder);

}  // namespace quendral::platform
