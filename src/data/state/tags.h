// Tags, the on/off flags that every condition in a game tests.
#pragma once

#include "core/util/enum_array.h"

namespace quendral {

constexpr int tag_count = 2048;
constexpr int first_free_tag = 2;

// The last 16 tags are neither saved nor cleared between plays.
constexpr int saved_tag_words = 127;

// Tags 0 and 1 are reserved. A tag out of range reads as clear and cannot be set.
inline Flags<int, tag_count / 16> tag;

// +n: tag n is set; -n: it is clear; 1: never; -1: always; 0: the fallback.
bool tagcondition(int condition, bool fallback);

// Both leave the reserved tags alone. For changetag, +n sets tag n and -n clears it.
void settag(int number, bool on);
void changetag(int change);

}  // namespace quendral
