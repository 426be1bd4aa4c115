#include "data/upgrade/upgrade.h"

#include <filesystem>
#include <optional>

#include "core/io/bsave.h"
#include "core/io/files.h"
#include "core/io/paths.h"
#include "data/records/general.h"
#include "data/upgrade/messages.h"
#include "data/upgrade/password.h"
#include "data/upgrade/rewrite.h"
#include "data/upgrade/stages.h"

namespace quendral {
namespace {

// A game whose version is unknown would pass for the oldest, and lose what later versions added.
bool version_is_stored() {
    return filesize(lumpfile(".gen")) >= bsave_header_size + 2 * (ordinal(Gen::FormatVersion) + 1);
}

// The upgrade reads much into the absence of these, and would undo the author's work if it took one
// for missing that is only out of reach.
std::optional<std::string> unreadable_lump() {
    for (const std::string& path :
         {playfile("archinym.lmp"), playfile("binsize.bin"), playfile("fixbits.bin"),
          playfile("attack.bin"), playfile("songdata.bin"), playfile("palettes.bin"),
          playfile("menuitem.bin"), lumpfile(".veh")}) {
        std::error_code ignored;
        const auto entry = std::filesystem::symlink_status(matchcase(path), ignored);
        if (std::filesystem::exists(entry) && !isfile(path)) return getfilename(path);
    }
    return std::nullopt;
}

void decline(const std::string& reason) {
    rpgfix(reason);
    rpgfix("Making no attempt to upgrade");
}

}  // namespace

void upgraderpg(Font8x8& game_font) {
    reset_rpgfix();
    if (!canwritefolder(playdir)) {
        decline(playdir + " not writable");
        return;
    }
    if (!version_is_stored()) {
        decline("No format version in general data");
        return;
    }
    if (const auto lump = unreadable_lump()) {
        decline(*lump + " not readable");
        return;
    }
    try {
        raise_format_version(game_font);
        complete_lumps();
        if (gen[Gen::PasswordForm] < newest_password_form) writepasswordtext(readpasswordbits());
        apply_fixes();
        store_gen();
        discard_receipt();
    } catch (const LumpNotWritten& failure) {
        rpgfix(getfilename(failure.path) + " not writable");
        rpgfix("Leaving the upgrade unfinished");
    }
}

}  // namespace quendral
