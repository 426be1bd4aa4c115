// An X display of the test's own, with a window manager, and the hands and eyes to use it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/sandbox.h"
#include "window/child_process.h"

namespace quendral {

struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB

    std::uint32_t at(int x, int y) const { return pixels.at(y * width + x); }
};

// While this lives, the test and the programs it starts use its display, work in an empty
// folder, keep their temporary files in `temp()` and play to no loudspeaker.
class Desktop {
public:
    static constexpr int width = 1280;
    static constexpr int height = 1024;

    Desktop();

    std::string temp() const { return sandbox.path("temp"); }

private:
    Sandbox sandbox;
    std::optional<ChildProcess> server;
    std::optional<ChildProcess> window_manager;
};

// Such as {"key", "alt+Return"} or {"click", "1"}.
void xdotool(CommandLine arguments);

// The id of the window that has the focus; empty when none has.
std::string active_window();

// Empty when the window is gone.
Screenshot screenshot(const std::string& window);

}  // namespace quendral
