// What scripts keep between runs: their global variables and their strings.
#pragma once

#include <array>
#include <string>

#include "core/util/enum_array.h"

namespace quendral {

constexpr int global_count = 4096;

// Assignments and the save-slot commands reach no further.
constexpr int last_low_global = 1024;

inline std::array<int, global_count> global;

enum class StringStyle { Visible, Plain };

struct StringSlot {
    std::string text;
    int x = 0;
    int y = 0;
    int color = 0;
    int background = 0;
    Flags<StringStyle> style;
};

inline std::array<StringSlot, 32> strslot;

}  // namespace quendral
