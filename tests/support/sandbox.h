// A scratch folder for one test, fuzzer or benchmark, and plain access to the files in it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendral {

// While it lives, a new empty folder is the current one and TEMP. Then it is removed.
class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    // Absolute: the folder itself, with no "/" at the end, or something in it.
    std::string path() const { return folder; }
    std::string path(std::string_view name) const { return folder / name; }

private:
    std::filesystem::path folder;
    std::filesystem::path previous_folder;
    std::optional<std::string> previous_temp;
    // The environment holds this very text while the sandbox lives. setenv would copy it, and glibc
    // keeps every value it has copied, so a fuzzer making a sandbox a run would grow without end.
    std::string temp_entry;
};

// These do without the engine's file code, so that they can check it. Writing makes the folders on
// the way and throws when it fails; a missing file reads as empty. Words are signed, little-endian.
void write_text(const std::string& path, std::string_view text);
void write_bytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
void write_words(const std::string& path, const std::vector<int>& words);
std::string read_text(const std::string& path);
std::vector<std::uint8_t> read_bytes(const std::string& path);
std::vector<int> read_words(const std::string& path);

// The names of everything in a folder, sorted.
std::vector<std::string> folder_names(const std::string& folder);

// The debug log of the current folder, without the line ends.
std::vector<std::string> log_lines();
void clear_log();

}  // namespace quendral
