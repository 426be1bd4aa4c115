// Finding a command's handler.
#include <array>

#include "core/util/numbers.h"
#include "script/commands/themes.h"

namespace quendral {
namespace {

constexpr std::array themes{
    camera_commands,   clock_commands,   control_commands, equipment_commands, formation_commands,
    hero_commands,     input_commands,   item_commands,    map_commands,       menu_commands,
    npc_commands,      palette_commands, party_commands,   position_commands,  request_commands,
    save_commands,     sound_commands,   spell_commands,   string_commands,    suspend_commands,
    variable_commands,
};

// The theme that ran a command before is asked first.
std::array<Theme*, command_count> owners{};

}  // namespace

void dispatch_command(PlayState& play, int id, int argument_count) {
    cmdresult = 0;
    if (!inrange(id, 0, command_count - 1)) return;

    const auto run = [&](Theme* theme) {
        return theme(play, static_cast<Command>(id), {argument_count});
    };
    if (owners[id] && run(owners[id])) return;
    for (Theme* theme : themes) {
        if (!run(theme)) continue;
        owners[id] = theme;
        return;
    }
}

}  // namespace quendral
