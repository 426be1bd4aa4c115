#include "data/records/game_file.h"

#include <algorithm>
#include <cerrno>
#include <initializer_list>
#include <optional>

#include <fmt/core.h>

#include "core/input/keyboard.h"
#include "core/io/file.h"
#include "core/io/paths.h"
#include "core/io/records.h"
#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/util/text.h"
#include "core/video/display.h"
#include "core/video/font.h"
#include "core/video/pages.h"
#include "core/video/palette.h"
#include "data/records/general.h"

namespace quendral {
namespace {

constexpr int oldest_playable_version = 5;
constexpr std::string_view download_address = "the place you got this one";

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

void show_version_warning(std::string_view heading, Ui heading_color,
                          std::initializer_list<std::string_view> lines) {
    constexpr int page = first_screen_page;
    clearpage(page);
    clearpage(second_screen_page);
    presentpage(page);
    centerbox(160, 100, 240, 100, alert_style, page);
    printoutlined(heading, 52, 70, uicolors[heading_color], page);
    settextcolors(uicolors[Ui::MenuText], 0);
    for (int y = 82; const std::string_view line : lines) {
        printtext(line, 52, y, page);
        y += char_height;
    }
    fadein();
    presentpage(page);
    getkey();
    fadeout(0, 0, 0);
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

void versioncheck(int version) {
    if (version < oldest_playable_version) {
        show_version_warning("Obsolete RPG File", Ui::Selected,
                             {"this game was created with", "an obsolete version of the",
                              "QUENDRAL. It may not run", "as intended."});
    } else if (version > current_format_version) {
        show_version_warning(
            "Unsupported RPG File", Ui::Text,
            {"this game has features", "that are not supported in", "this version of the",
             "QUENDRAL. Download the", "latest version at", download_address});
    }
}

void tempfolderwarning() {
    const int error = errno;
    fmt::print(
        "Either {} is already running in the background, or it\n"
        "terminated incorrectly last time it was run, and was unable to clean up\n"
        "its temporary files. The operating system is denying access to the\n"
        "files in {}\n\n"
        "If this problem persists, manually delete playing.tmp\n\n"
        "Error code{}\n",
        exebase, playdir, formatint(error));
}

}  // namespace quendral
