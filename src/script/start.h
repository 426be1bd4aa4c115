// Starting and ending scripts.
#pragma once

#include <initializer_list>
#include <string_view>

#include "data/host.h"

namespace quendral {

enum class ScriptStart { Failed, Started, Skipped };

// Game data names scripts through a table of triggers; timers and calls name them directly.
enum class Lookup { Direct, Trigger };

// With `interrupt`, the running script is suspended beneath the new one, and does not start on top
// of itself. `trigger` says in error messages who asked.
ScriptStart start_script(int script, bool interrupt, std::string_view trigger, Lookup lookup);

// An argument of the script that was just started.
void putscriptarg(int index, int value);

// How the game's events start their scripts. Answers whether it started.
bool trigger_script(int script, std::string_view trigger,
                    std::initializer_list<int> arguments = {});

// Between games: ends all scripts, empties the cache and undoes their remapping of sounds.
void reset_scripts();

}  // namespace quendral
