/*
 * Answers a script's display name from a short memory of recent lookups, and otherwise from the
 * trigger table, if asked to, or the game's plotscr.lst. The memory holds for one game and is
 * emptied when another is opened.
 */
#include "script/script_names.h"

#include <algorithm>
#include <array>
#include <deque>

#include <fmt/core.h>

#include "core/io/paths.h"
#include "core/io/records.h"
#include "data/records/lump_io.h"
#include "script/triggers.h"

namespace quendral {
namespace {

// The debugger asks for the same few names every frame.
constexpr int remembered_names = 25;
std::deque<NamedScript> recent_names;
std::string named_game;

// Reads the list from its start until the id turns up or a record fails to load. An unlisted
// script 12 becomes "[id 12]".
std::string listed_name(int script) {
    File list = File::open_read(playfile("plotscr.lst"));
    std::array<int, NamedScript::words> record{};
    for (int n = 0; list && loadrecord(record, list, record.size(), n); ++n) {
        if (const auto listed = decoded<NamedScript>(record); listed.id == script) {
            return listed.name;
        }
    }
    return fmt::format("[id {}]", script);
}

std::string find_name(int script, Lookup lookup) {
    if (const auto trigger = lookup == Lookup::Trigger ? read_trigger(script) : std::nullopt) {
        // Brackets mark a trigger whose id is 0, which start_script would skip.
        return trigger->id == 0 ? "[" + trigger->name + "]" : trigger->name;
    }
    return script == 0 ? "[none]" : listed_name(script);
}

}  // namespace

std::string scriptdisplayname(int script, Lookup lookup) {
    // The prefix alone is not enough: all archives are unpacked into the same folder.
    if (const std::string game = gamefile + lumpprefix; game != named_game) {
        named_game = game;
        recent_names.clear();
    }
    const auto known = std::ranges::find(recent_names, script, &NamedScript::id);
    if (known != recent_names.end()) return known->name;

    // The name added first goes first, however recently it was asked for.
    if (std::ssize(recent_names) == remembered_names) recent_names.pop_front();
    recent_names.push_back({script, find_name(script, lookup)});
    return recent_names.back().name;
}

}  // namespace quendral
