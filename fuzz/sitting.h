// One run of the whole player, from its command line to its end, on the headless platform.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "fuzz/keys.h"
#include "gamebuilder/game.h"

namespace quendral::fuzz {

struct Sitting {
    // Copying a whole game would take longer than playing it.
    const Lumps& base;
    Lumps changed;
    std::set<std::string> omitted;

    Bytes save_file;  // empty: none
    Frames frames;    // after the last, the window is asked to close
    int seed = 0;
    bool unpacked = false;
    bool audible = false;  // on SDL's dummy device, which is slow to close

    Bytes& change(const std::string& lump);
};

// False after a finding, which has been reported on standard error. `inspect` is called in the
// folder that the run has left behind, with "game.sav" and the log.
[[nodiscard]] bool play(const Sitting& sitting, const std::function<void()>& inspect = nullptr);

}  // namespace quendral::fuzz
