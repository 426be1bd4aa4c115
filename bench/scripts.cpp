/*
 * Times one summing loop twice, as a compiled script run in this process and as a Lua program in
 * another. Both results are held against expected_sum, which is worked out at compile time.
 */
#include <cstdint>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "data/state/script_memory.h"
#include "gamebuilder/script.h"
#include "platform/process.h"
#include "script/runner.h"
#include "script/start.h"
#include "support/open_game.h"

namespace quendral {
namespace {

constexpr int rounds = 20'000'000;
constexpr int modulus = 1'000'003;
// Taking the remainder in every round, as the loops do, gives the same as taking it once here. The
// 64 bits are needed: the sum of 1 to 20,000,000 is 200,000,010,000,000.
constexpr int expected_sum = 3 * (std::int64_t{rounds} * (rounds + 1) / 2) % modulus;

void script_loop(benchmark::State& state) {
    using namespace plot;
    const Node i = Local(0);
    const Node sum = Local(1);
    Game game;
    game.scripts[1] = compile({
        For(i, 1, rounds, 1, {Set(sum, (sum + i * 3) % modulus)}),
        Set(Global(0), sum),
    });
    OpenGame open(game);
    for (auto _ : state) {
        trigger_script(1, "benchmark");
        run_scripts(open.play);
    }
    // Checked after the timing, so it sees what the last run left in global 0.
    if (global[0] != expected_sum) state.SkipWithError("wrong sum");
}
BENCHMARK(script_loop)->UseRealTime();

// In a process of its own, which is why both are timed by the wall clock.
void lua_loop(benchmark::State& state) {
    const std::string program =
        fmt::format("local s = 0 for i = 1, {} do s = (s + i * 3) % {} end assert(s == {})", rounds,
                    modulus, expected_sum);
    for (auto _ : state) {
        if (!platform::run_process("lua5.4", {"-e", program})) state.SkipWithError("no lua5.4");
    }
}
BENCHMARK(lua_loop)->UseRealTime();

}  // namespace
}  // namespace quendral
