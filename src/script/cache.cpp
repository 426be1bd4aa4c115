/*
 * Holds loaded scripts in a fixed table and, when words or entries run out, evicts those that
 * score lowest. Loading and evicting change the table and its two counters together, and the
 * counters decide when to evict. Running scripts refer to entries by index, so an eviction must
 * also reach into their slots.
 */
#include "script/cache.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/util/numbers.h"
#include "script/instance.h"

namespace quendral {
namespace {

int find_entry(int id) {
    const auto* const found = std::ranges::find(scriptcache, id, &LoadedScript::id);
    return found != scriptcache.end() ? static_cast<int>(found - scriptcache.begin()) : none;
}

// Scripts that are small, often started and recently used score highest.
int score(int index) {
    const LoadedScript& entry = scriptcache[index];
    // For example, 300 uses, stamp 50 and 1024 words score 200 + 50 - 4 = 246.
    return smaller(entry.uses, 200) + entry.stamp - entry.code->length / 256;
}

// A nearly full cache is cleared further than asked, so that the next load need not evict again.
int with_headroom(int target) {
    constexpr int half = max_script_words / 2;
    if (target <= half) return target;
    // Were max_script_words 1000, a target of 800 would shrink to 800 * (1 - 300 * 0.5 / 1000) =
    // 680.
    return roundint(target * (1 - (target - half) * 0.5L / max_script_words));
}

void evict(int index) {
    cachedwords -= scriptcache[index].code->length;
    --cachedscripts;
    scriptcache[index] = {};
    // The entry may soon hold another script, so an instance that kept this index would run the
    // wrong code.
    for (int slot = 0; slot <= nowscript; ++slot) {
        if (scriptslot[slot].cache_index == index) scriptslot[slot].cache_index = none;
    }
}

}  // namespace

int load_script(int id) {
    if (const int cached = find_entry(id); cached != none) return cached;

    auto code = read_script_file(id);
    if (!code) return none;
    const int room = max_script_words - code->length;
    if (cachedwords > room || cachedscripts == std::ssize(scriptcache)) evict_scripts(room);

    ++cachedscripts;
    cachedwords += code->length;
    // Free entries have id 0. A full table has just lost at least one script, so this finds one.
    const int index = find_entry(0);
    scriptcache[index] = {.id = id, .code = std::move(code)};
    return index;
}

void evict_scripts(int target) {
    std::vector<int> used;
    for (int index = 0; index < std::ssize(scriptcache); ++index) {
        if (scriptcache[index].id != 0) used.push_back(index);
    }
    std::ranges::stable_sort(used, {}, score);
    for (const int index : used) {
        // Evicting before testing frees an entry even when the table is full but its words already
        // fit the target.
        evict(index);
        if (cachedwords <= with_headroom(target)) break;
    }
}

}  // namespace quendral
