// Commands on tags, on global variables, and on the general words of the game and the map.
#include <array>

#include <fmt/format.h>

#include "core/video/tile_layers.h"
#include "data/records/general.h"
#include "data/state/current_map.h"
#include "data/state/script_memory.h"
#include "data/state/tags.h"
#include "script/commands/themes.h"
#include "script/errors.h"

namespace quendral {
namespace {

void set_tag(int number, bool on) {
    constexpr int last_script_tag = 1999;
    // Tags below first_free_tag and above 1999 are not for scripts to change, and such a call is
    // ignored without an error.
    if (!inrange(number, first_free_tag, last_script_tag)) return;
    settag(number, on);
    // Comes after settag so that the NPCs are judged by the tag's new value.
    refresh_npc_visibility();
}

// Reports a bad id as a script error, with the verb in the message: reading global -1 gives
// "Cannot read global -1. out of range". The caller then reads 0 or writes nothing.
bool check_global(int id, std::string_view verb) {
    if (inrange(id, 0, global_count - 1)) return true;
    scripterr(fmt::format("Cannot {} global {}. out of range", verb, id));
    return false;
}

int read_global(int id) {
    return check_global(id, "read") ? global[id] : 0;
}

void write_global(int id, int value) {
    if (check_global(id, "write")) global[id] = value;
}

bool is_general_word(int word) {
    // Words up to and including StartMap are open to scripts. Outside them a read gives 0 and a
    // write does nothing, both without the error that a bad global raises.
    return inrange(word, 0, ordinal(Gen::StartMap));
}

int read_general(int word) {
    return is_general_word(word) ? gen.values[word] : 0;
}

void write_general(int word, int value) {
    if (is_general_word(word)) gen.values[word] = value;
}

bool is_map_word(int word) {
    // LayersShown is the last word within reach, and it is included.
    return inrange(word, 0, ordinal(MapField::LayersShown));
}

int read_map_word(int word) {
    return is_map_word(word) ? gmap.values[word] : 0;
}

void write_map_word(int word, int value) {
    if (!is_map_word(word)) return;
    const auto field = static_cast<MapField>(word);
    gmap[field] = value;
    // Writing the edge mode always clears the outside tile, even when the mode stays the same.
    if (field == MapField::EdgeMode) setoutsidetile(none);
    // The tile is passed on only while the mode is already EdgeTile. A script therefore writes the
    // mode first and the tile second; in the other order the tile is stored in gmap but not put
    // into use.
    if (field == MapField::EdgeTile && edgemode() == EdgeMode::EdgeTile) setoutsidetile(value);
}

constexpr std::array variable_ids{Command::CheckTag,    Command::SetTag,      Command::ReadGlobal,
                                  Command::WriteGlobal, Command::ReadGeneral, Command::WriteGeneral,
                                  Command::ReadMapWord, Command::WriteMapWord};

void run_variable_command(PlayState&, Command id, Arguments args) {
    using enum Command;
    switch (id) {
        case CheckTag: cmdresult = tagcondition(args[0], false); break;
        case SetTag: set_tag(args[0], args[1] != 0); break;
        case ReadGlobal: cmdresult = read_global(args[0]); break;
        case WriteGlobal: write_global(args[0], args[1]); break;
        case ReadGeneral: cmdresult = read_general(args[0]); break;
        case WriteGeneral: write_general(args[0], args[1]); break;
        case ReadMapWord: cmdresult = read_map_word(args[0]); break;
        case WriteMapWord: write_map_word(args[0], args[1]); break;
        default: break;
    }
}

}  // namespace

const Theme variable_commands{run_variable_command, variable_ids};

}  // namespace quendral
