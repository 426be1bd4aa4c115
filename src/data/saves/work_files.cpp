#include "data/saves/work_files.h"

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

}  // namespace

void deletefilesnamed(const std::string& folder, bool (*doomed)(std::string_view name)) {
    // A folder that is not chosen yet must not stand for the current one.
    if (folder.empty()) return;
    for (const std::string& name : listfiles(folder, "*", Listing::FilesAndHidden)) {
        if (doomed(lowercase(name))) deletefile(folder + "/" + name);
    }
}

void copyworkfiles() {
    copyfile(enemyfile(EnemySource::Game), enemyfile(EnemySource::WorkingCopy));
    copyfile(lumpfile(".for"), formationworkfile());
}

void clearworkfolders() {
    deletefilesnamed(playdir, gamefolder ? isourleftover : anyname);
    deletefilesnamed(tempdir, anyname);
}

}  // namespace quendral
