// Tables of commands, run in order as a game's first script.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "gamebuilder/script.h"
#include "support/play.h"

namespace quendral {

using plot::Cmd;
using plot::Text;

// Where a step is written, for its failure message. Clang 14 has no std::source_location, but GCC
// and Clang both have the two builtins that fill this in.
struct Place {
    const char* file;
    int line;
};

// A statement, the value that it must yield, and the lines that it must log.
struct Step {
    Step(plot::Node statement, int result = 0, std::vector<std::string> log = {},
         Place where = {__builtin_FILE(), __builtin_LINE()})
        : statement(std::move(statement)), result(result), log(std::move(log)), where(where) {}

    plot::Node statement;
    int result;
    std::vector<std::string> log;
    Place where;
};

// The steps may use the globals below 100. The play can go on after they have been checked.
class StepsPlay : public Play {
public:
    StepsPlay(const Game& game, std::vector<Step> steps);

    // Plays to the end of the script, dismissing script errors, and checks the table.
    void finish();

private:
    std::vector<Step> steps;
};

// The log without the line that opening the game writes.
std::vector<std::string> play_log();

void expect_steps(const Game& game, std::vector<Step> steps);

}  // namespace quendral
