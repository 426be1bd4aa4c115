/*
 * Gathers the themes' tables into one list and turns it into a lookup from command id to handler.
 * Each theme brings its ids and a single run function, so command_owners enters the same function
 * under each of them, and that function's switch tells the commands apart.
 */
#include "script/commands/themes.h"

#include "core/util/enum_array.h"

namespace quendral {
namespace {

// The order does not matter, since no two themes share an id.
constexpr std::array themes{
    &camera_commands,    &clock_commands,    &control_commands, &equipment_commands,
    &formation_commands, &hero_commands,     &input_commands,   &item_commands,
    &map_commands,       &menu_commands,     &npc_commands,     &palette_commands,
    &party_commands,     &position_commands, &request_commands, &save_commands,
    &sound_commands,     &spell_commands,    &string_commands,  &suspend_commands,
    &variable_commands,
};

}  // namespace

std::span<const Theme* const> command_themes() {
    return themes;
}

CommandOwners command_owners() {
    // The empty braces set each handler to null, which is what an id outside the themes keeps.
    CommandOwners owners{};
    for (const Theme* theme : themes) {
        for (const Command id : theme->ids) owners[ordinal(id)] = theme->run;
    }
    return owners;
}

}  // namespace quendral
