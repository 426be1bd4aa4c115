#include "core/io/lumps.h"

#include <filesystem>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "support/sandbox.h"

namespace quendral {
namespace {

namespace fs = std::filesystem;

// 50 MB: 20 large lumps, as songs are, and 200 small ones, as some thirty maps make. The count
// matters, as creating a file costs the system about as much as copying 50 KB.
void write_large_game() {
    std::string list;
    for (int n = 0; n < 220; ++n) {
        write_text(fmt::format("lumps/{}", n), std::string(n < 20 ? 2'300'000 : 20'000, 'x'));
        list += fmt::format("{}\n", n);
    }
    write_text("list", list);
    packlumps("list", "game.rpg", "lumps/");
}

void time_into_empty_folder(benchmark::State& state, void (*work)()) {
    const Sandbox sandbox;
    write_large_game();
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all("out");
        fs::create_directory("out");
        state.ResumeTiming();
        work();
    }
}

void unlump_large_game(benchmark::State& state) {
    time_into_empty_folder(state, [] { unlump("game.rpg", "out"); });
}
BENCHMARK(unlump_large_game);

void copy_large_game(benchmark::State& state) {
    time_into_empty_folder(state, [] { fs::copy_file("game.rpg", "out/game.rpg"); });
}
BENCHMARK(copy_large_game);

}  // namespace
}  // namespace quendral
