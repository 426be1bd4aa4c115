// The cache of loaded scripts.
#pragma once

#include <array>
#include <memory>

#include "script/script_file.h"

namespace quendral {

struct LoadedScript {
    int id = 0;  // 0: a free entry
    int uses = 0;
    int stamp = 0;  // `cachestamp` when it was last used
    std::shared_ptr<const ScriptCode> code;
};

inline std::array<LoadedScript, 128> scriptcache;
inline int cachedscripts = 0;
inline int cachedwords = 0;  // at most max_script_words
inline int cachestamp = 0;

// The script's index in the cache; none after a script error.
int load_script(int id);

// Frees the least used scripts, at least one, until `target` words or fewer remain. Running
// scripts are not spared: their instances are detached.
void evict_scripts(int target);

}  // namespace quendral
