// Commands that steer scripts themselves: waits, calls and the random generator.
#include <array>

#include "core/util/random.h"
#include "data/records/general.h"
#include "data/records/npc.h"
#include "data/state/trail.h"
#include "script/commands/themes.h"
#include "script/errors.h"
#include "script/start.h"

namespace quendral {
namespace {

// When the condition fails the script simply goes on, without waiting.
void wait_if(bool condition, int argument) {
    if (condition) enter_wait(argument);
}

// The interpreter hands this command the new script's value once that has ended.
int run_script_by_id(Arguments args) {
    // The script must be started before its arguments are put in, as putscriptarg is not told
    // which script they are for.
    if (start_script(args[0], false, "indirect", Lookup::Trigger) != ScriptStart::Started) {
        return -1;
    }
    // The first argument is the id, so the rest move down by one: 12, 5, 7 starts script 12 with 5
    // as argument 0 and 7 as argument 1.
    for (int i = 1; i < args.count; ++i) putscriptarg(i - 1, args[i]);
    return 0;
}

void seed_random(int seed) {
    // 0 asks for a seed from the clock, so it cannot be used as a fixed seed itself.
    if (seed == 0) return seedrandomfromclock();
    seedrandom(seed);
}

constexpr std::array control_ids{
    Command::Noop,          Command::Wait,           Command::WaitForHero,
    Command::WaitForNPC,    Command::WaitForTextBox, Command::WaitForAll,
    Command::WaitForKey,    Command::WaitForCamera,  Command::WaitScancode,
    Command::RunScriptById, Command::SetDeathScript, Command::SeedRandom};

void run_control_command(PlayState&, Command id, Arguments args) {
    using enum Command;
    switch (id) {
        case Noop: scripterr("encountered clean noop"); break;
        case Wait: wait_if(args[0] > 0, args[0]); break;
        case WaitForHero: wait_if(is_rank(args[0]), args[0]); break;
        // Negative numbers down to -max_npcs pass too, not just 0 to npc_kinds - 1.
        case WaitForNPC: wait_if(inrange(args[0], -max_npcs, npc_kinds - 1), args[0]); break;
        // While BoxAdvance is suspended the script goes on at once instead of waiting for a box
        // that does not advance.
        case WaitForTextBox: wait_if(!suspended(Suspend::BoxAdvance), args[0]); break;
        case WaitForAll:
        case WaitForKey:
        case WaitForCamera:
        // These four wait whatever the argument is, and pass it on unchecked.
        case WaitScancode: enter_wait(args[0]); break;
        case RunScriptById: cmdresult = run_script_by_id(args); break;
        // A negative id is stored as 0.
        case SetDeathScript: gen[Gen::DeathScript] = larger(args[0], 0); break;
        case SeedRandom: seed_random(args[0]); break;
        default: break;
    }
}

}  // namespace

const Theme control_commands{run_control_command, control_ids};

}  // namespace quendral
