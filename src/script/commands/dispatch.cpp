// Finding a command's handler.
#include "core/util/numbers.h"
#include "script/commands/themes.h"

namespace quendral {

// Sets the script's result to 0, then runs the command's handler; an id out of range or without a
// handler leaves 0.
void dispatch_command(PlayState& play, int id, int argument_count) {
    static const CommandOwners owners = command_owners();
    cmdresult = 0;
    if (!inrange(id, 0, command_count - 1)) return;
    if (Handler* run = owners[id]) run(play, static_cast<Command>(id), {argument_count});
}

}  // namespace quendral
