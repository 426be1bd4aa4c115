// The script commands, by theme.
#pragma once

#include <array>
#include <span>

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

// Runs one of its theme's commands. The commands on one hero, NPC or string do nothing, and leave
// their value 0, when their first argument names none.
using Handler = void(PlayState& play, Command id, Arguments args);

// A theme's commands, which no other theme has, and what runs them.
struct Theme {
    Handler* run;
    std::span<const Command> ids;
};

extern const Theme camera_commands;
extern const Theme clock_commands;
extern const Theme control_commands;
extern const Theme equipment_commands;
extern const Theme formation_commands;
extern const Theme hero_commands;
extern const Theme input_commands;
extern const Theme item_commands;
extern const Theme map_commands;
extern const Theme menu_commands;
extern const Theme npc_commands;
extern const Theme palette_commands;
extern const Theme party_commands;
extern const Theme position_commands;
extern const Theme request_commands;
extern const Theme save_commands;
extern const Theme sound_commands;
extern const Theme spell_commands;
extern const Theme string_commands;
extern const Theme suspend_commands;
extern const Theme variable_commands;

// The handler of each command id, or none for an id that no theme has.
using CommandOwners = std::array<Handler*, command_count>;

std::span<const Theme* const> command_themes();
CommandOwners command_owners();

}  // namespace quendral
