// Whether two builds of the player show the same window to the pixel, under every combination of
// the display options. Each shows a still title picture whose palette has colours that look alike
// under different indices, and whose colour 0, which an indexed border shows, is not black.
// usage: same_pictures PLAYER OTHER_PLAYER (both absolute)
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fmt/ranges.h>

#include "gamebuilder/game.h"
#include "window/desktop.h"

namespace quendral {
namespace {

// Noise of four colours for the smoothing to work on, stripes of every index, and diagonals.
int title_pixel(int x, int y) {
    if (y < 60) return (x * 7919 + y * 104729 + x * y * 31) % 13 % 4 + 2;
    if (y < 120) return (x + (y - 60) * 320) % 256;
    return (x + y) % 24 < 12 ? (x / 40) * 2 + 1 : ((x - y) % 16 < 8 ? 200 : 201);
}

Game still_title() {
    Game game;
    for (int index = 0; index < 256; ++index) {
        // Each odd index but the last looks like the even one below it.
        const int shade = index / 2 * 2;
        game.master_palettes[0][index] = {static_cast<std::uint8_t>(shade),
                                          static_cast<std::uint8_t>(255 - shade),
                                          static_cast<std::uint8_t>(shade * 7 % 256)};
    }
    game.master_palettes[0][0] = {40, 80, 120};
    game.master_palettes[0][255] = {255, 255, 255};
    game.backdrops[0] = title_pixel;
    return game;
}

struct Shown {
    std::string window;
    Screenshot picture;
};

// Once the picture has faded in: two captures a while apart agree, and the picture is not black.
Shown still_picture(const std::string& player, const CommandLine& options) {
    CommandLine command = {player};
    command.insert(command.end(), options.begin(), options.end());
    command.push_back("title.rpg");
    ChildProcess program(command);
    const std::string own_id = std::to_string(program.id()) + "\n";
    Shown shown;
    const auto has_focus = [&] {
        shown.window = active_window();
        return !shown.window.empty() &&
               output_of({"xdotool", "getwindowpid", shown.window}) == own_id;
    };
    if (!eventually(has_focus)) throw std::runtime_error("no window: " + program.errors());
    Screenshot previous;
    const auto settled = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        shown.picture = screenshot(shown.window);
        const bool same = !shown.picture.pixels.empty() &&
                          shown.picture.pixels == previous.pixels &&
                          shown.picture.at(0, shown.picture.height / 2) != 0;
        previous = shown.picture;
        return same;
    };
    if (!eventually(settled)) throw std::runtime_error("no still picture: " + program.errors());
    return shown;
}

std::vector<CommandLine> every_combination() {
    std::vector<CommandLine> combinations;
    for (const char* zoom : {"1", "2", "3"}) {
        for (const char* depth : {"8", "24", "32"}) {
            for (const char* border : {"0", "1"}) {
                combinations.push_back({"-z", zoom, "-d", depth, "-b", border});
                combinations.push_back({"-z", zoom, "-d", depth, "-b", border, "-s"});
            }
        }
    }
    combinations.push_back({"-f", "-d", "8", "-s"});
    combinations.push_back({"-f", "-d", "32", "-b", "1"});
    return combinations;
}

std::string differences(const Screenshot& one, const Screenshot& other) {
    if (one.width != other.width || one.height != other.height) {
        return fmt::format("{}x{} against {}x{}", one.width, one.height, other.width, other.height);
    }
    int count = 0;
    std::string first;
    for (int y = 0; y < one.height; ++y) {
        for (int x = 0; x < one.width; ++x) {
            if (one.at(x, y) == other.at(x, y)) continue;
            if (count++ == 0) {
                first = fmt::format(", first at {},{}: {:06x} against {:06x}", x, y, one.at(x, y),
                                    other.at(x, y));
            }
        }
    }
    return count == 0 ? "" : fmt::format("{} pixels differ{}", count, first);
}

}  // namespace
}  // namespace quendral

int main(int argc, char** argv) {
    using namespace quendral;
    if (argc != 3) return EXIT_FAILURE;
    const Desktop desktop;
    write_archive(still_title(), "title.rpg");
    int differing = 0;
    for (const CommandLine& options : every_combination()) {
        const Shown one = still_picture(argv[1], options);
        const Shown other = still_picture(argv[2], options);
        const std::string found = differences(one.picture, other.picture);
        differing += found.empty() ? 0 : 1;
        fmt::print("{:<24} {}x{}  {}\n", fmt::format("{}", fmt::join(options, " ")),
                   one.picture.width, one.picture.height, found.empty() ? "same" : found);
    }
    return differing == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
