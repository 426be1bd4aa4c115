// Commands that switch parts of the map loop off and on.
#include <array>

#include "data/records/general.h"
#include "script/commands/themes.h"
#include "world/encounters.h"
#include "world/heroes.h"

namespace quendral {
namespace {

// Resuming takes two steps: the flag is cleared first, so that respace_trail runs with the trail
// no longer suspended. Clearing the flag alone would leave the followers' spacing as it stood.
void resume_caterpillar() {
    setsuspended(Suspend::Trail, false);
    respace_trail();
}

// The countdown is reset along with the flag, so that random battles start from a new countdown
// instead of the one left from before. It needs the play state for this, unlike the other resuming
// commands.
void resume_random_enemies(PlayState& play) {
    setsuspended(Suspend::RandomBattles, false);
    reset_encounter_countdown(play);
}

// An alias is an id of its own and has to be listed next to the plain one. If it were missing
// here, command_owners would give it no handler, and its case in the switch would never be
// reached.
constexpr std::array suspend_ids{Command::SuspendNPCs,          Command::ResumeNPCs,
                                 Command::SuspendPlayer,        Command::ResumePlayer,
                                 Command::SuspendObstruction,   Command::ResumeObstruction,
                                 Command::SuspendHeroWalls,     Command::ResumeHeroWalls,
                                 Command::SuspendNPCWalls,      Command::ResumeNPCWalls,
                                 Command::SuspendCaterpillar,   Command::SuspendCaterpillarAlias,
                                 Command::ResumeCaterpillar,    Command::ResumeCaterpillarAlias,
                                 Command::SuspendRandomEnemies, Command::SuspendRandomEnemiesAlias,
                                 Command::ResumeRandomEnemies,  Command::ResumeRandomEnemiesAlias,
                                 Command::SuspendBoxAdvance,    Command::ResumeBoxAdvance,
                                 Command::SuspendOverlay,       Command::ResumeOverlay,
                                 Command::SuspendMapMusic,      Command::ResumeMapMusic};

// These commands take no arguments and answer nothing, so cmdresult is not touched. Each case sets
// one flag, with true for suspending and false for resuming.
void run_suspend_command(PlayState& play, Command id, Arguments) {
    using enum Command;
    switch (id) {
        case SuspendNPCs: setsuspended(Suspend::NPCs, true); break;
        case ResumeNPCs: setsuspended(Suspend::NPCs, false); break;
        case SuspendPlayer: setsuspended(Suspend::Player, true); break;
        case ResumePlayer: setsuspended(Suspend::Player, false); break;
        case SuspendObstruction: setsuspended(Suspend::Obstruction, true); break;
        case ResumeObstruction: setsuspended(Suspend::Obstruction, false); break;
        case SuspendHeroWalls: setsuspended(Suspend::HeroWalls, true); break;
        case ResumeHeroWalls: setsuspended(Suspend::HeroWalls, false); break;
        case SuspendNPCWalls: setsuspended(Suspend::NPCWalls, true); break;
        case ResumeNPCWalls: setsuspended(Suspend::NPCWalls, false); break;
        case SuspendCaterpillar:
        // Both ids share this body. The script's caterpillar is the Trail flag here, just as its
        // random enemies are RandomBattles and its overlay is Overhead.
        case SuspendCaterpillarAlias: setsuspended(Suspend::Trail, true); break;
        case ResumeCaterpillar:
        // Goes through the helper, not straight to setsuspended, because the trail has to be
        // respaced too.
        case ResumeCaterpillarAlias: resume_caterpillar(); break;
        case SuspendRandomEnemies:
        case SuspendRandomEnemiesAlias: setsuspended(Suspend::RandomBattles, true); break;
        case ResumeRandomEnemies:
        // Also more than a flag: a bare setsuspended here would skip the new countdown.
        case ResumeRandomEnemiesAlias: resume_random_enemies(play); break;
        case SuspendBoxAdvance: setsuspended(Suspend::BoxAdvance, true); break;
        case ResumeBoxAdvance: setsuspended(Suspend::BoxAdvance, false); break;
        case SuspendOverlay: setsuspended(Suspend::Overhead, true); break;
        case ResumeOverlay: setsuspended(Suspend::Overhead, false); break;
        case SuspendMapMusic: setsuspended(Suspend::MapMusic, true); break;
        case ResumeMapMusic: setsuspended(Suspend::MapMusic, false); break;
        default: break;
    }
}

}  // namespace

const Theme suspend_commands{run_suspend_command, suspend_ids};

}  // namespace quendral
