/*
 * Starts scripts on top of the running one and ends them all at once. A start finds the id, loads
 * the code through the cache, claims locals on the shared heap and fills the next slot; the
 * interpreter runs it later, from state Read. Arguments must be put in right after a successful
 * start, since putscriptarg writes to whichever script is newest.
 */
#include "script/start.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/records/general.h"
#include "script/cache.h"
#include "script/commands/sounds.h"
#include "script/errors.h"
#include "script/instance.h"
#include "script/triggers.h"

namespace quendral {
namespace {

ScriptStart no_room(std::string_view reason, std::string_view trigger, int id) {
    scripterr(reason);
    scripterr(fmt::format("failed to load {} script {}", trigger, id));
    return ScriptStart::Failed;
}

}  // namespace

ScriptStart start_script(int script, bool interrupt, std::string_view trigger, Lookup lookup) {
    const int id = lookup == Lookup::Trigger ? lookup_trigger(script) : script;
    if (id == 0) return ScriptStart::Skipped;
    if (nowscript + 1 == std::ssize(scriptslot)) {
        return no_room("interpreter overloaded", trigger, id);
    }

    const bool suspends = interrupt && nowscript != none;
    // Only the newest script is compared: with 12 running, a trigger for 12 is skipped, but with
    // 15 above 12 it starts a second 12.
    if (suspends && running_script().id == id && !gameoption(GameOption::ScriptsMayRestart)) {
        return ScriptStart::Skipped;
    }

    const int index = load_script(id);
    if (index == none) {
        scripterr(fmt::format("Failed to load {} script {}", trigger, id));
        return ScriptStart::Failed;
    }
    LoadedScript& entry = scriptcache[index];
    ++entry.uses;
    entry.stamp = ++cachestamp;

    // Locals are stacked without gaps: above a script with base 40 and 10 locals, the new one
    // begins at 50.
    const int heap_base = heap_in_use();
    if (heap_base + entry.code->locals > heap_words) {
        return no_room("Script heap overflow", trigger, id);
    }
    // Ended scripts leave their values on the heap, so without this an argument that is not passed
    // would not read as 0.
    std::fill_n(scriptheap.begin() + heap_base, entry.code->locals, 0);

    // This waits until nothing can fail any more, as a script suspended for a failed start would
    // have nothing above it to resume it.
    if (suspends) running_script().suspended = true;
    scriptslot[++nowscript] = {.id = id,
                               .cache_index = index,
                               .code = entry.code,
                               .heap_base = heap_base,
                               .state = ScriptState::Read};
    return ScriptStart::Started;
}

void putscriptarg(int index, int value) {
    if (nowscript == none) return;
    const ScriptInst& script = running_script();
    // The local count matters where the header had no argument count: with 999 arguments and 4
    // locals, only indexes 0 to 3 are written and others are ignored.
    if (inrange(index, 0, smaller(script.code->arguments, script.code->locals) - 1)) {
        scriptheap[script.heap_base + index] = value;
    }
}

bool trigger_script(int script, std::string_view trigger, std::initializer_list<int> arguments) {
    if (start_script(script, true, trigger, Lookup::Trigger) != ScriptStart::Started) return false;
    int index = 0;
    for (const int value : arguments) putscriptarg(index++, value);
    return true;
}

void reattach_script(int slot, bool bump) {
    ScriptInst& script = scriptslot[slot];
    if (script.cache_index == none) {
        script.cache_index = load_script(script.id);
        if (script.cache_index == none) {
            kill_scripts();
            return;
        }
        // The use count rises only after a reload, while the stamp is renewed with each bump.
        if (bump) ++scriptcache[script.cache_index].uses;
    }
    if (bump) scriptcache[script.cache_index].stamp = ++cachestamp;
}

void kill_scripts() {
    nowscript = none;
    // Values of unfinished statements would otherwise stay beneath those of the next script.
    createintstack(scriptstack);
}

void reset_scripts() {
    kill_scripts();
    while (cachedscripts > 0) evict_scripts(0);
    forget_sfx_remap();
}

}  // namespace quendral
