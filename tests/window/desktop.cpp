#include "window/desktop.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include <arpa/inet.h>
#include <fmt/core.h>

namespace quendral {
namespace {

namespace fs = std::filesystem;

std::string first_line(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

void await_start(const ChildProcess& program, const std::function<bool()>& ready) {
    if (!eventually(ready)) throw std::runtime_error("no desktop: " + program.errors());
}

// An xwd dump is big-endian header words, a colour map, and here rows of 32-bit pixels.
Screenshot decode_dump(const std::string& dump) {
    enum Word { HeaderSize = 0, Width = 4, Height = 5, MapEntries = 19 };
    constexpr int map_entry_size = 12;
    const auto header = [&dump](Word index) {
        std::uint32_t word = 0;
        std::memcpy(&word, &dump.at(index * sizeof word), sizeof word);
        return static_cast<int>(ntohl(word));
    };
    Screenshot shot = {.width = header(Width), .height = header(Height)};
    shot.pixels.resize(shot.width * shot.height);
    const int start = header(HeaderSize) + header(MapEntries) * map_entry_size;
    dump.copy(reinterpret_cast<char*>(shot.pixels.data()), shot.pixels.size() * 4, start);
    for (std::uint32_t& pixel : shot.pixels) pixel &= 0xFFFFFF;
    return shot;
}

}  // namespace

Desktop::Desktop() {
    fs::create_directory(temp());
    fs::create_directory("games");
    fs::current_path("games");
    setenv("HOME", sandbox.path().c_str(), 1);
    setenv("TEMP", temp().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // SDL would open the message bus, whose library leaks.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    // The synthesiser loads its samples with OpenMP, whose threads spin on a busy machine and whose
    // locks ThreadSanitizer cannot see.
    setenv("OMP_NUM_THREADS", "1", 1);

    // The server picks a free display, and prints its number once it is listening.
    server.emplace(CommandLine{"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen",
                               "0", fmt::format("{}x{}x24", width, height)});
    await_start(*server, [this] { return server->output().ends_with('\n'); });
    setenv("DISPLAY", (":" + first_line(server->output())).c_str(), 1);

    window_manager.emplace(CommandLine{"openbox", "--sm-disable", "--startup", "echo ready"});
    await_start(*window_manager, [this] { return window_manager->output().ends_with("ready\n"); });
}

void xdotool(CommandLine arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    ChildProcess program(std::move(arguments));
    if (program.await_exit() != 0) throw std::runtime_error("xdotool: " + program.errors());
}

std::string active_window() {
    return first_line(output_of({"xdotool", "getactivewindow"}));
}

Screenshot screenshot(const std::string& window) {
    const std::string dump = output_of({"xwd", "-silent", "-nobdrs", "-id", window});
    return dump.empty() ? Screenshot{} : decode_dump(dump);
}

}  // namespace quendral
