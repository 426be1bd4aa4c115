// Triggers: the numbers by which game data names scripts, whatever ids the compiler gave them.
#pragma once

#include <optional>
#include <string>

#include "core/io/words.h"

namespace quendral {

constexpr int first_trigger = 16384;

// A record of the trigger table or of the list of script names.
struct NamedScript {
    static constexpr int words = 20;
    static constexpr int longest_name = 36;

    int id = 0;  // of a trigger, 0: the script was not imported
    std::string name;
};

void decode(ConstWords words, NamedScript& script);

// Nothing for a plain script id, and for a trigger that the table lacks.
std::optional<NamedScript> read_trigger(int number);

// The script id; what is no known trigger is taken to be one already.
int lookup_trigger(int number);

}  // namespace quendral
