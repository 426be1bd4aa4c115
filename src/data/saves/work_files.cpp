#include "data/saves/work_files.h"

#include "core/io/file.h"
#include "core/io/files.h"
#include "core/io/paths.h"
#include "core/util/text.h"
#include "data/records/enemy.h"
#include "data/records/formation.h"

namespace quendral {
namespace {

bool anyname(std::string_view) {
    return true;
}

bool isourleftover(std::string_view name) {
    return name.ends_with(".tmp") || name.ends_with(".bmd");
}

// By way of `readfile`, for its limit on the size.
void copylump(const std::string& lump, const std::string& copy) {
    if (const auto contents = readfile(lump)) File::create(copy).write(*contents);
}

}  // namespace

void deletefilesnamed(const std::string& folder, bool (*doomed)(std::string_view name)) {
    // A folder that is not chosen yet must not stand for the current one.
    if (folder.empty()) return;
    for (const std::string& name : listfiles(folder, "*", Listing::FilesAndHidden)) {
        if (doomed(lowercase(name))) deletefile(folder + "/" + name);
    }
}

void copyworkfiles() {
    copylump(enemyfile(EnemySource::Game), enemyfile(EnemySource::WorkingCopy));
    copylump(lumpfile(".for"), formationworkfile());
}

void clearworkfolders() {
    deletefilesnamed(playdir, gamefolder ? isourleftover : anyname);
    deletefilesnamed(tempdir, anyname);
}

}  // namespace quendral
