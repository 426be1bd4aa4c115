// What the player does, a frame at a time.
#pragma once

#include <vector>

#include "fuzz/input.h"
#include "platform/keys.h"

namespace quendral::fuzz {

struct Frame {
    std::vector<Key> keys;  // down; all others are up
    bool fresh = true;      // or still held from the frame before
};
using Frames = std::vector<Frame>;

// One gesture for each byte: a tap, a walk, a way through a menu, a debug key or a shortcut.
Frames read_frames(Input input, int most_frames);

}  // namespace quendral::fuzz
