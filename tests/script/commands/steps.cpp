/*
 * Turns a table of commands into a game's first script and checks what that script did. Each
 * statement's value goes to a global of its own, and a last assignment marks the end. finish()
 * plays on until it sees that mark, then compares the values and the whole log with the table, so
 * an unexpected line fails too. Between construction and finish() a test may press keys.
 */
#include "script/commands/steps.h"

#include "data/state/script_memory.h"

namespace quendral {
namespace {

// Overwritten in the game passed in, whose own scripts must therefore use other ids.
constexpr int script = 1;
constexpr int done_global = 100;
constexpr int first_result = 101;

Game with_steps(Game game, const std::vector<Step>& steps) {
    plot::Block body;
    for (int id = first_result; const Step& step : steps) {
        body.push_back(plot::Set(plot::Global(id++), step.statement));
    }
    body.push_back(plot::Set(plot::Global(done_global), 1));
    game.scripts[script] = plot::compile(body);
    game.gen[Gen::NewGameScript] = script;
    return game;
}

}  // namespace

// The base is built before the member, so the table is read before it is moved away.
StepsPlay::StepsPlay(const Game& game, std::vector<Step> steps)
    : Play(with_steps(game, steps)), steps(std::move(steps)) {}

void StepsPlay::finish() {
    for (int tries = 0; tries < 100 && global[done_global] == 0; ++tries) tap(Key::X);
    ASSERT_EQ(global[done_global], 1) << "the script did not reach its end";

    std::vector<std::string> log;
    for (int id = first_result; const Step& step : steps) {
        const testing::ScopedTrace trace(step.where.file, step.where.line, "this step");
        EXPECT_EQ(global[id++], step.result);
        log.insert(log.end(), step.log.begin(), step.log.end());
    }
    EXPECT_EQ(play_log(), log);
}

std::vector<std::string> play_log() {
    std::vector<std::string> lines = log_lines();
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("Playing game "); });
    return lines;
}

void expect_steps(const Game& game, std::vector<Step> steps) {
    StepsPlay(game, std::move(steps)).finish();
}

}  // namespace quendral
