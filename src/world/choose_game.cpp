#include "world/choose_game.h"

#include <filesystem>
#include <optional>
#include <string>

#include "core/host.h"
#include "core/io/files.h"
#include "core/io/paths.h"
#include "core/ui/browser.h"
#include "core/ui/command_line.h"
#include "core/util/text.h"

namespace quendral {
namespace {

// Without a closing "/" or "/.", so that a folder has a name for its save file to take.
std::string absolute_path(const std::string& path) {
    std::error_code ignored;
    std::filesystem::path full = std::filesystem::absolute(path, ignored);
    while (full.has_relative_path() && (!full.has_filename() || full.filename() == ".")) {
        full = full.parent_path();
    }
    return full.filename() == ".." ? std::filesystem::weakly_canonical(full, ignored) : full;
}

// The first folder ends the search, even one that holds no game.
std::optional<std::string> game_on_command_line() {
    for (int n = 1; n <= countplainargs(); ++n) {
        const std::string path = absolute_path(getplainarg(n));
        if (lowercase(path).ends_with(".rpg") && isfile(path)) return path;
        if (!isdir(path)) continue;
        if (isfile(path + "/archinym.lmp")) return path;
        break;
    }
    return std::nullopt;
}

// Authors ship a game by renaming the program after it.
std::optional<std::string> game_beside_program() {
    const std::string path = programfolder() + "/" + exebase + ".rpg";
    if (lowercase(exebase) == "game" || !isfile(path)) return std::nullopt;
    return path;
}

std::string game_from_browser() {
    std::string folder;
    const std::string path = browsefiles(BrowseMode::Games, folder, "*.rpg", tempdir, 1);
    if (path.empty()) endprogram(false);
    return absolute_path(path);
}

}  // namespace

bool choose_game() {
    std::optional<std::string> given = game_on_command_line();
    if (!given) given = game_beside_program();
    gamefile = given ? *given : game_from_browser();
    gamefolder = isdir(gamefile);
    if (gamefolder) playdir = gamefile;
    savefile = basepath(gamefile) + ".sav";
    return given.has_value();
}

}  // namespace quendral
