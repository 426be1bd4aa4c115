// How scripts name the NPCs on the map.
#pragma once

#include "core/util/numbers.h"

namespace quendral {

// A reference of -300..-1 names instance -1 - reference; one of 0..35 names a kind, and stands for
// that copy among its visible instances. Answers the instance, or none.
int resolve_npc_ref(int reference, int copy = 0);

constexpr int reference_to_npc(int instance) {
    return -1 - instance;
}

}  // namespace quendral
