/*
 * Turns a stored number into a Direction, checking it before it indexes all_directions.
 */
#include "data/records/direction.h"

#include "core/util/log.h"

namespace quendral {

Direction storeddirection(int word) {
    const bool valid = checkindex(word, all_directions, "storeddirection", "direction");
    return valid ? all_directions[word] : Direction::Down;
}

}  // namespace quendral
