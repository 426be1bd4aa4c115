/*
 * Finds a place for one run's temporary files and makes a new folder there. picktempdir goes
 * through the parents from candidates in order, skips those it cannot write to, and lets
 * createprivatefolder try drawn names in each. The root folder is the last resort.
 */
#include "core/io/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <vector>

#include "core/io/files.h"
#include "core/io/paths.h"
#include "core/util/log.h"
#include "core/util/random.h"
#include "core/util/text.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace quendral {
namespace {

constexpr int names_per_second = 1000;

std::vector<std::string> candidates() {
    std::vector<std::string> folders;
    for (const char* variable : {"TEMP", "TMP", "TMPDIR"}) {
        const char* value = std::getenv(variable);
        // A variable set to nothing is passed over, since joinpath would take an empty folder for
        // the current one.
        if (value != nullptr && *value != '\0') folders.emplace_back(value);
    }
    folders.emplace_back("/tmp");
    // For a program in the root folder programfolder() is empty, and the added "/" keeps it from
    // meaning the current folder.
    folders.push_back(programfolder() + "/");
    return folders;
}

std::string drawname() {
    const platform::LocalTime now = platform::local_time();
    const int number = randombelow(names_per_second);
    return fmt::format("quendral{:04}{:02}{:02}{:02}{:02}{:02}.{}.tmp/", now.year, now.month,
                       now.day, now.hour, now.minute, now.second, number);
}

// The name can be guessed, so whatever already bears it may be another user's trap.
std::optional<std::string> createprivatefolder(const std::string& parent) {
    // Each attempt draws anew and may repeat a number, so the limit bounds the tries but does not
    // promise that each name is tried.
    for (int attempt = 0; attempt < names_per_second; ++attempt) {
        const std::string folder = joinpath(parent, drawname());
        const platform::FolderMade made = platform::make_private_folder(folder);
        if (made == platform::FolderMade::Made) return folder;
        // Failure ends the work on this parent; an answer that is neither Made nor Failed leads to
        // another draw.
        if (made == platform::FolderMade::Failed) break;
    }
    return std::nullopt;
}

}  // namespace

std::string picktempdir() {
    for (const std::string& parent : candidates()) {
        if (!canwritefolder(parent)) continue;
        if (const auto folder = createprivatefolder(parent)) return *folder;
    }
    logdebug("Unable to find any writable temp dir");
    if (const auto folder = createprivatefolder("/")) return *folder;
    return "/" + drawname();
}

void tempfolderwarning() {
    // Taken before anything else runs, because later calls may overwrite errno.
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
