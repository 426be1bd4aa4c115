/*
 * Tests and changes tags by signed number: the magnitude picks the tag and the sign the state.
 */
#include "data/state/tags.h"

#include "core/util/numbers.h"

namespace quendral {

bool tagcondition(int condition, bool fallback) {
    const int number = magnitude(condition);
    if (!inrange(number, 1, tag_count - 1)) return fallback;
    // Tag 1 counts as clear, so 1 fails and -1 holds.
    const bool is_set = number >= first_free_tag && tag.has(number);
    return is_set == (condition > 0);
}

void settag(int number, bool on) {
    if (number >= first_free_tag) tag.set(number, on);
}

void changetag(int change) {
    settag(magnitude(change), change > 0);
}

}  // namespace quendral
