/*
 * Gives a test its own current folder and TEMP, and reads and writes files there with the standard
 * library alone. The byte and word functions all pass through write_text and read_text, which hold
 * the file handling.
 */
#include "support/sandbox.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quendral {
namespace {

namespace fs = std::filesystem;

constexpr const char* log_name = "g_debug.txt";

fs::path make_scratch_folder() {
    std::string name = fs::temp_directory_path() / "quendral-test-XXXXXX";
    // mkdtemp replaces the X's in place, so name holds the real path afterwards. canonical then
    // resolves symbolic links in it.
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot create " + name);
    return fs::canonical(name);
}

}  // namespace

Sandbox::Sandbox()
    : folder(make_scratch_folder()),
      previous_folder(fs::current_path()),
      temp_entry("TEMP=" + folder.string()) {
    // Copied before putenv replaces the entry it points into.
    if (const char* temp = std::getenv("TEMP")) previous_temp = temp;
    putenv(temp_entry.data());
    fs::current_path(folder);
}

Sandbox::~Sandbox() {
    // Either call stops the environment pointing at temp_entry. setenv finds the earlier value
    // among those it has copied before, so restoring it costs nothing the second time.
    if (previous_temp) {
        setenv("TEMP", previous_temp->c_str(), 1);
    } else {
        unsetenv("TEMP");
    }
    std::error_code ignored;
    // Leaves the folder before deleting it. The error code keeps a failure from throwing out of
    // the destructor.
    fs::current_path(previous_folder, ignored);
    fs::remove_all(folder, ignored);
}

void write_text(const std::string& path, std::string_view text) {
    // A bare file name has an empty parent path; made absolute, its parent is the current folder.
    fs::create_directories(fs::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings out a write error that the destructor would swallow.
    if (!(file << text << std::flush)) throw std::runtime_error("cannot write " + path);
}

void write_bytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    write_text(path, std::string(bytes.begin(), bytes.end()));
}

void write_words(const std::string& path, const std::vector<int>& words) {
    std::string bytes;
    // Low byte first: 258 becomes 2, 1 and -2 becomes 254, 255. Bits above the sixteenth are lost.
    for (const int word : words) bytes += {static_cast<char>(word), static_cast<char>(word >> 8)};
    write_text(path, bytes);
}

std::string read_text(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

std::vector<std::uint8_t> read_bytes(const std::string& path) {
    const std::string text = read_text(path);
    return {text.begin(), text.end()};
}

std::vector<int> read_words(const std::string& path) {
    const auto bytes = read_bytes(path);
    std::vector<int> words;
    // An odd byte at the end is ignored.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // The cast restores the sign: 254, 255 join to 65534, which becomes -2.
        words.push_back(static_cast<std::int16_t>(bytes[i] | bytes[i + 1] << 8));
    }
    return words;
}

std::vector<std::string> folder_names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

std::vector<std::string> log_lines() {
    std::istringstream log(read_text(log_name));
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) {
        // The file is read as binary, so a carriage return before the line feed is still there.
        if (line.ends_with('\r')) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

void clear_log() {
    fs::remove(log_name);
}

}  // namespace quendral
