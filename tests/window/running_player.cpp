/*
 * Steers and watches a player process through command-line tools for X. The constructor starts the
 * process and waits until its window has the focus, and the window id found there serves the
 * pictures, titles and closing that follow. Keys carry no window id, so they depend on that focus.
 * Text is found by scaling a picture back to the page and searching it for glyphs, and the waiting
 * methods repeat this with a new picture each time.
 */
#include "window/running_player.h"

#include <cstdlib>
#include <iostream>
#include <map>
#include <stdexcept>
#include <utility>

#include <gtest/gtest.h>

#include "core/video/font.h"

namespace quendral {
namespace {

// Back to 320x200, with the colours numbered as they turn up. Full screen's bars are left out.
VideoPage to_page(const Screenshot& shot) {
    // A 640x400 window gives 640 * 200 / 320 = 400 rows and no bar. A full screen of 1280x1024
    // gives 800 rows, and (1024 - 800) / 2 = 112 are skipped at the top.
    const int shown_height = shot.width * page_height / page_width;
    const int top = (shot.height - shown_height) / 2;
    VideoPage page{};
    std::map<std::uint32_t, std::uint8_t> numbers;
    for (int y = 0; y < page_height; ++y) {
        for (int x = 0; x < page_width; ++x) {
            const std::uint32_t color =
                shot.at(x * shot.width / page_width, top + y * shown_height / page_height);
            // A new colour gets the count of those before it, so the first is 0 and the next 1; a
            // known one keeps its number. These are not the player's palette indices: they tell
            // colours apart and no more.
            page[y * page_width + x] = numbers.try_emplace(color, numbers.size()).first->second;
        }
    }
    return page;
}

}  // namespace

CommandLine player_command(CommandLine arguments) {
    const char* other_build = std::getenv("QUENDRAL_PLAYER");
    arguments.insert(arguments.begin(), other_build != nullptr ? other_build : QUENDRAL_PLAYER);
    return arguments;
}

RunningPlayer::RunningPlayer(CommandLine arguments)
    : process(player_command(std::move(arguments))) {
    loaddefaultfont(font);
    // The tool's output keeps its line end, so the id needs one as well to compare equal.
    const std::string own_id = std::to_string(process.id()) + "\n";
    // Each try overwrites `window`, which therefore holds the accepted id when the wait succeeds.
    // The process id is compared because the focus may still lie with a window of another program.
    const auto has_focus = [&] {
        window = active_window();
        return !window.empty() && output_of({"xdotool", "getwindowpid", window}) == own_id;
    };
    if (!eventually(has_focus)) throw std::runtime_error("no window: " + process.errors());
}

RunningPlayer::~RunningPlayer() {
    if (!testing::Test::HasFailure()) return;
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string path = std::string(QUENDRAL_PLAYER) + "-" + test->name() + ".png";
    std::cerr << process.errors();
    // The process is a member and still exists while this body runs, so a living player can have
    // its window pictured. One that has ended has none.
    if (!process.running()) return;
    save_picture(path);
    std::cerr << "The window is kept in " << path << '\n';
}

std::string RunningPlayer::title() const {
    const std::string line = output_of({"xdotool", "getwindowname", window});
    return line.substr(0, line.find('\n'));
}

Screenshot RunningPlayer::picture() const {
    return screenshot(window);
}

std::optional<TextSpot> RunningPlayer::find(std::string_view text) const {
    const Screenshot shot = picture();
    // A window that is gone gives no pixels, and reading the first of them in to_page would throw.
    return shot.pixels.empty() ? std::nullopt : find_text(text, to_page(shot));
}

bool RunningPlayer::await_text(std::string_view text) const {
    return eventually([&] { return shows(text); });
}

void RunningPlayer::press(const std::string& key) const {
    xdotool({"key", key});
}

// Presses before it first asks, even if `done` holds already. Each press then gets three seconds
// to work, which leaves room for about ten in the default half minute.
bool RunningPlayer::press_until(const std::string& key, const std::function<bool()>& done) const {
    constexpr double patience_seconds = 3;
    return eventually([&] {
        press(key);
        return eventually(done, patience_seconds);
    });
}

bool RunningPlayer::press_until_text(const std::string& key, std::string_view text) const {
    return press_until(key, [&] { return shows(text); });
}

bool RunningPlayer::hammer_until(const std::string& key, const std::function<bool()>& done) const {
    constexpr double pause_seconds = 0.1;
    constexpr double limit_seconds = 120;
    return eventually(
        [&] {
            press(key);
            return eventually(done, pause_seconds);
        },
        limit_seconds);
}

// Asks the window manager to close the window, as its button does, so the player is told and can
// end in its own way.
void RunningPlayer::click_close_button() const {
    output_of({"wmctrl", "-i", "-c", window});
}

void RunningPlayer::destroy_window() const {
    output_of({"xdotool", "windowclose", window});
}

void RunningPlayer::save_picture(const std::string& path) const {
    output_of({"import", "-window", window, path});
}

}  // namespace quendral
