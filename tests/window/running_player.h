// The real player in a real window, seen and steered from outside:
//
//     Desktop desktop;
//     RunningPlayer player({"-z", "1", "hello.rpg"});
//     ASSERT_TRUE(player.await_text("Hello"));
//     ASSERT_TRUE(player.press_until("Return", [&] { return !player.shows("Hello"); }));
//
// Tests wait for what they expect to see, never for a length of time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/screen.h"
#include "window/desktop.h"

namespace quendral {

// The command that runs the player with these arguments: the one built with the tests, or the one
// whose absolute path is in the environment variable QUENDRAL_PLAYER.
CommandLine player_command(CommandLine arguments = {});

class RunningPlayer {
public:
    // Returns once the window has the focus. Needs a Desktop.
    explicit RunningPlayer(CommandLine arguments = {});

    // After a failure, prints the player's errors and keeps a picture of its window.
    ~RunningPlayer();

    std::string title() const;
    Screenshot picture() const;

    // Text in the glyphs of `font`, which starts as the built-in one, and its place in page pixels.
    // The window must have no border.
    std::optional<TextSpot> find(std::string_view text) const;
    bool shows(std::string_view text) const { return find(text).has_value(); }
    [[nodiscard]] bool await_text(std::string_view text) const;

    // Keys go by their X names: "Down", "Return", "Escape", "alt+Return".
    void press(const std::string& key) const;

    // For a screen that may be fading in, and deaf meanwhile: presses again if nothing comes of it.
    [[nodiscard]] bool press_until(const std::string& key, const std::function<bool()>& done) const;
    [[nodiscard]] bool press_until_text(const std::string& key, std::string_view text) const;

    // For a key that does no harm when it comes too often.
    [[nodiscard]] bool hammer_until(const std::string& key,
                                    const std::function<bool()>& done) const;

    void click_close_button() const;
    // As another program may: the window is gone before the player hears of it.
    void destroy_window() const;
    void save_picture(const std::string& path) const;

    ChildProcess process;

private:
    std::string window;
};

}  // namespace quendral
