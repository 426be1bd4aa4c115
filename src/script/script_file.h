// The files that compiled scripts come in.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "script/statement.h"

namespace quendral {

constexpr int max_script_words = 65536;

// The argument count of a script whose header is too old to have one.
constexpr int uncounted_arguments = 999;

struct ScriptCode {
    // Zeros follow the code, so that the head of a statement can be read wherever it starts.
    std::vector<int> words;
    int length = 0;
    int locals = 0;  // the arguments come first
    int arguments = uncounted_arguments;
    int string_table = 0;      // a word offset; 0: none
    bool well_formed = false;  // its tree passed the check at load, and runs without checks

    // By offset, in a well-formed tree: non-zero at math statements that can be evaluated in one
    // go, as their arguments are numbers, variables and statements like them.
    std::vector<std::uint8_t> expressions;

    Statement statement(int offset) const { return {&words[offset]}; }
};

// Null after a script error.
std::shared_ptr<const ScriptCode> read_script_file(int id);

}  // namespace quendral
