/*
 * Turns the numbers in game data into script ids by way of a table file. Numbers below
 * first_trigger are ids already and pass through lookup_trigger unchanged, as do triggers without
 * a record.
 */
#include "script/triggers.h"

#include <array>

#include <fmt/core.h>

#include "core/io/files.h"
#include "core/io/paths.h"
#include "core/io/records.h"
#include "data/records/lump_io.h"
#include "data/records/record_text.h"
#include "script/errors.h"

namespace quendral {

void decode(ConstWords words, NamedScript& script) {
    script = {words[0], readbytestr(words, 1, NamedScript::longest_name)};
}

std::optional<NamedScript> read_trigger(int number) {
    if (number < first_trigger) return std::nullopt;
    const std::string table = playfile("lookup1.bin");
    std::array<int, NamedScript::words> record{};
    // Records are counted from first_trigger, so trigger 16386 is record 2.
    if (!isfile(table) || !loadrecordfile(record, table, record.size(), number - first_trigger)) {
        return std::nullopt;
    }
    return decoded<NamedScript>(record);
}

int lookup_trigger(int number) {
    const auto trigger = read_trigger(number);
    if (!trigger) return number;
    // The id 0 is still returned after the report, so callers must expect it.
    if (trigger->id == 0) scripterr(fmt::format("Script {} is not imported", trigger->name));
    return trigger->id;
}

}  // namespace quendral
