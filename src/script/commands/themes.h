// The script commands, by theme.
#pragma once

#include "script/command_call.h"
#include "script/command_ids.h"

namespace quendral {

// A command's arguments. One that the script left out holds whatever an earlier statement left.
struct Arguments {
    int count = 0;

    int operator[](int index) const { return scriptargs[index]; }
    int or_default(int index, int fallback) const {
        return index < count ? scriptargs[index] : fallback;
    }
};

// In place of a copy's number, this asks a search for the number of copies.
constexpr int how_many = -1;

// A few commands answer this for true, and scripts compare with it.
constexpr int minus_one_if(bool condition) {
    return condition ? -1 : 0;
}

// Answers whether it ran the command. No theme runs another's, and some decline their own when the
// first argument names no hero, NPC or string. A command that nobody runs does nothing.
using Theme = bool(PlayState& play, Command id, Arguments args);

Theme camera_commands;
Theme clock_commands;
Theme control_commands;
Theme equipment_commands;
Theme formation_commands;
Theme hero_commands;
Theme input_commands;
Theme item_commands;
Theme map_commands;
Theme menu_commands;
Theme npc_commands;
Theme palette_commands;
Theme party_commands;
Theme position_commands;
Theme request_commands;
Theme save_commands;
Theme sound_commands;
Theme spell_commands;
Theme string_commands;
Theme suspend_commands;
Theme variable_commands;

}  // namespace quendral
