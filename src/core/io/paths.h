// Paths, and where the running game's files are. File names match without regard to case.
#pragma once

#include <string>
#include <string_view>

namespace quendral {

inline std::string tempdir;     // this run's own folder; ends in "/"
inline std::string playdir;     // the folder that holds the game's lumps
inline std::string lumpprefix;  // a lump's path, less its extension
inline std::string gamefile;    // the archive or folder being played
inline std::string savefile;
inline std::string exebase;      // the program's name
inline bool gamefolder = false;  // `playdir` is the author's own folder, not our unpacked copy

// lumpfile(".gen") carries the game's prefix; playfile("menus.bin") has a fixed name.
std::string lumpfile(std::string_view extension);
std::string playfile(std::string_view name);
std::string programfolder();  // with no "/" at the end

// The path as the disk spells it, for handing to a library or another program; everything in this
// folder does so by itself. Components that do not exist stay as they are.
std::string matchcase(const std::string& path);

// An empty folder is the current one.
std::string joinpath(std::string_view folder, std::string_view name);

std::string getfilename(std::string_view path);
std::string getdirname(std::string_view path);
std::string getext(std::string_view path);

// Cuts at the last point, even one in a folder's name.
std::string trimext(std::string_view path);

// Drops only the extension of the last component: the base of a game's saves and screenshots.
std::string basepath(std::string_view path);

}  // namespace quendral
