#include "data/records/game_file.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "core/io/file.h"
#include "core/io/paths.h"
#include "core/io/records.h"
#include "core/util/text.h"
#include "core/video/display.h"

namespace quendral {
namespace {

// The name that the game's lumps carry. It becomes part of every path that is read or written, so
// one that could lead out of the play folder is ignored.
std::optional<std::string> read_archinym() {
    constexpr std::size_t max_length = 8;
    File file = File::open_read(playfile("archinym.lmp"));
    if (!file) return std::nullopt;
    Bytes head(max_length + 1);
    head.resize(file.read(head));
    std::string name(head.begin(), head.end());
    name.resize(std::min(name.size(), name.find_first_of("\r\n")));

    const auto unsafe = [](char c) { return c == '/' || c == '\\' || c == '\0'; };
    if (name.size() > max_length || std::ranges::any_of(name, unsafe)) return std::nullopt;
    if (name.find("..") != std::string::npos) return std::nullopt;
    return name;
}

}  // namespace

void setlumpprefix() {
    lumpprefix = playfile(lowercase(read_archinym().value_or(getfilename(basepath(gamefile)))));
    setwindowtitle(gamedisplayname(gamefile));
}

std::string gamedisplayname(std::string_view fallback) {
    constexpr int title_length = 38;
    File file = File::open_read(playfile("browse.txt"));
    const std::string title = readstring8(file, title_length);
    return title.empty() ? std::string(fallback) : title;
}

std::string mapfilename(int map, MapLump lump) {
    const char letter = static_cast<char>(lump);
    return map < 100 ? lumpfile(fmt::format(".{}{:02}", letter, map))
                     : playfile(fmt::format("{}.{}", map, letter));
}

}  // namespace quendral
