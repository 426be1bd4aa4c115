// The ways in which a stranger's bytes reach the player.
#pragma once

#include <string_view>
#include <vector>

#include "fuzz/input.h"

namespace quendral::fuzz {

struct Target {
    std::string_view name;
    bool (*run)(ByteView input);  // a finding either aborts or answers false
    std::vector<Bytes> (*seeds)();
    bool structured = false;  // its input is read as decisions, and is no file
};

// Readers without state, which run in the fuzzer's own process.
extern const Target archive_target;
extern const Target bam_target;
extern const Target bmp_target;

// These play a game.
extern const Target script_target;
extern const Target save_target;
extern const Target game_target;

inline std::vector<Target> all_targets() {
    return {archive_target, bam_target, bmp_target, script_target, save_target, game_target};
}

}  // namespace quendral::fuzz
