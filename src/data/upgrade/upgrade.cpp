#include "data/upgrade/upgrade.h"

#include "core/io/files.h"
#include "core/io/paths.h"
#include "data/records/general.h"
#include "data/upgrade/messages.h"
#include "data/upgrade/password.h"
#include "data/upgrade/rewrite.h"
#include "data/upgrade/stages.h"

namespace quendral {
namespace {

bool playdir_writable() {
    const std::string probe = playfile("writetest.tmp");
    if (!canwritefile(probe)) return false;
    deletefile(probe);
    return true;
}

}  // namespace

void upgraderpg(Font8x8& game_font) {
    reset_rpgfix();
    if (!playdir_writable()) {
        rpgfix(playdir + " not writable");
        rpgfix("Making no attempt to upgrade");
        return;
    }
    try {
        raise_format_version(game_font);
        complete_lumps();
        if (gen[Gen::PasswordForm] < newest_password_form) writepasswordtext(readpasswordbits());
        apply_fixes();
        store_gen();
    } catch (const LumpNotWritten& failure) {
        rpgfix(getfilename(failure.path) + " not writable");
        rpgfix("Leaving the upgrade unfinished");
    }
}

}  // namespace quendral
