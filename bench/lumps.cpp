#include "core/io/lumps.h"

#include <filesystem>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "support/sandbox.h"

namespace quendral {
namespace {

namespace fs = std::filesystem;

constexpr int game_size = 50'000'000;
constexpr int large_lumps = 20;
constexpr int small_lump_size = 20'000;

// A few large lumps, as songs are, and many small ones, as maps make. Their count matters, as
// creating a file costs the system about as much as copying 50 KB.
void write_large_game(int lumps) {
    const int large_lump_size = (game_size - (lumps - large_lumps) * small_lump_size) / large_lumps;
    std::string list;
    for (int n = 0; n < lumps; ++n) {
        write_text(fmt::format("lumps/{}", n),
                   std::string(n < large_lumps ? large_lump_size : small_lump_size, 'x'));
        list += fmt::format("{}\n", n);
    }
    write_text("list", list);
    packlumps("list", "game.rpg", "lumps/");
}

void time_into_empty_folder(benchmark::State& state, void (*work)()) {
    const Sandbox sandbox;
    write_large_game(static_cast<int>(state.range()));
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all("out");
        fs::create_directory("out");
        state.ResumeTiming();
        work();
    }
}

void unlump_game(benchmark::State& state) {
    time_into_empty_folder(state, [] { unlump("game.rpg", "out"); });
}
BENCHMARK(unlump_game)->Arg(220)->Arg(520);

void copy_game(benchmark::State& state) {
    time_into_empty_folder(state, [] { fs::copy_file("game.rpg", "out/game.rpg"); });
}
BENCHMARK(copy_game)->Arg(220)->Arg(520);

}  // namespace
}  // namespace quendral
