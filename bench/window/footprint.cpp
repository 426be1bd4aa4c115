// What the real player, a bare window and a window showing a paletted picture take of the
// machine, on an X display of their own.
// Prints a name and a figure on each line, in each round: CPU seconds, or MiB of resident memory
// at the peak.
// usage: footprint PLAYER BARE_WINDOW PALETTE_WINDOW (all absolute)
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>

#include "sample/sample.h"
#include "window/desktop.h"

namespace quendral {
namespace {

constexpr int laps = 3;
constexpr int rounds = 4;
constexpr std::chrono::seconds stretch{2};  // of about seven tiles

// The synthesiser, which is the mixer's work and not the player's, stays off.
Game silent_sample() {
    Game game = sample_game();
    game.set_option(GameOption::SkipTitle);
    game.set_option(GameOption::SkipLoadMenu);
    game.gen[Gen::NewGameScript] = 0;
    game.maps[game.gen[Gen::StartMap]].def[MapField::Song] = 0;
    return game;
}

// Of all its threads.
double cpu_seconds(const ChildProcess& program) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(program.id(), &clock) != 0 || clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("the program has gone: " + program.errors());
    }
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

double peak_mebibytes(const ChildProcess& program) {
    constexpr std::string_view label = "VmHWM:";
    const std::string status = read_text(fmt::format("/proc/{}/status", program.id()));
    return std::stod(status.substr(status.find(label) + label.size())) / 1024;
}

void pace_the_village_street() {
    for (const char* arrow : {"Left", "Right"}) {
        xdotool({"keydown", arrow});
        std::this_thread::sleep_for(stretch);
        xdotool({"keyup", arrow});
    }
}

// Every program gets the same keys. The first lap, which has the start-up in it, is not timed.
void measure(std::string_view name, CommandLine command) {
    ChildProcess program(std::move(command));
    if (!eventually([] { return !active_window().empty(); })) {
        throw std::runtime_error("no window: " + program.errors());
    }
    pace_the_village_street();
    const double before = cpu_seconds(program);
    for (int lap = 0; lap < laps; ++lap) pace_the_village_street();
    fmt::print("{}/cpu {}\n", name, cpu_seconds(program) - before);
    fmt::print("{}/memory {}\n", name, peak_mebibytes(program));
}

}  // namespace
}  // namespace quendral

int main(int argc, char** argv) {
    using namespace quendral;
    if (argc != 4) return EXIT_FAILURE;
    const Desktop desktop;
    write_archive(silent_sample(), "lantern.rpg");
    // The machine's pace drifts over a minute: each program is measured in every round, of which
    // the report takes the lowest figure.
    for (int round = 0; round < rounds; ++round) {
        measure("walking", {argv[1], "lantern.rpg"});
        measure("bare_window", {argv[2]});
        measure("bare_window_and_mixer", {argv[2], "mixer"});
        measure("palette_window", {argv[3]});
    }
    return EXIT_SUCCESS;
}
