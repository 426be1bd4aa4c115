#include <algorithm>
#include <array>
#include <atomic>
#include <initializer_list>
#include <span>
#include <thread>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/window.h"
#include "window/desktop.h"

namespace quendral::platform {
namespace {

using Keys = std::bitset<scancode_count>;

constexpr WindowMode windowed = {.width = 640, .height = 400};
constexpr WindowMode fullscreen = {.width = 640, .height = 400, .fullscreen = true};

Keys keys(std::initializer_list<int> scancodes) {
    Keys set;
    for (const int scancode : scancodes) set.set(scancode);
    return set;
}

bool soon(const std::function<bool()>& condition) {
    return eventually([&] {
        pump_events();
        return condition();
    });
}

bool keys_become(const Keys& expected) {
    return soon([&] { return sample_keys() == expected; });
}

bool mouse_comes_to(int x, int y) {
    return soon([&] {
        const auto mouse = read_mouse();
        return mouse && mouse->x == x && mouse->y == y;
    });
}

// Made before the program's other objects so that it goes last: SDL needs the display to shut down.
[[gnu::init_priority(1000)]] std::optional<Desktop> desktop;

class SdlPlatform : public testing::Test {
protected:
    void SetUp() override {
        if (!desktop) desktop.emplace();
        ASSERT_TRUE(open_window(windowed));
        ASSERT_TRUE(soon([] { return SDL_GetKeyboardFocus() && !active_window().empty(); }));
        window = active_window();
    }

    bool width_becomes(int width) const {
        return soon([&] { return screenshot(window).width == width; });
    }

    std::string window;
};

TEST_F(SdlPlatform, ShortTapsAreSeenOnceAsPcScancodes) {
    const std::pair<const char*, int> cases[] = {
        {"Escape", 1}, {"0", 11},     {"q", 16},      {"Return", 28}, {"KP_Enter", 28},
        {"grave", 41}, {"space", 57}, {"F10", 68},    {"Pause", 69},  {"Up", 72},
        {"KP_Up", 72}, {"Next", 81},  {"Delete", 83}, {"F12", 88},    {"Num_Lock", 69},
    };
    for (const auto& [name, scancode] : cases) {
        xdotool({"key", name});
        EXPECT_TRUE(keys_become(keys({scancode}))) << name;
        EXPECT_TRUE(keys_become({})) << name;
    }
}

TEST_F(SdlPlatform, SharedCodeIsHeldWhileEitherKeyIs) {
    xdotool({"keydown", "Up", "keydown", "KP_Up", "keyup", "Up", "keydown", "a"});
    ASSERT_TRUE(keys_become(keys({72, 30})));
    EXPECT_EQ(sample_keys(), keys({72, 30}));
}

TEST_F(SdlPlatform, SwitchingToFullScreenReleasesKeys) {
    xdotool({"keydown", "alt", "keydown", "Return"});
    ASSERT_TRUE(keys_become(keys({56, 28})));
    open_window(fullscreen);
    ASSERT_TRUE(width_becomes(Desktop::width));
    const auto any_key = [] {
        pump_events();
        return sample_keys().any();
    };
    EXPECT_FALSE(eventually(any_key, 1));  // long enough for the server to repeat Enter

    xdotool({"keyup", "Return", "keyup", "alt", "keydown", "Return"});
    EXPECT_TRUE(keys_become(keys({28})));
    open_window(windowed);
    EXPECT_TRUE(width_becomes(windowed.width));
}

// On this desktop the picture is doubled to 1280x800, between bars 112 rows high.
TEST_F(SdlPlatform, FullScreenKeepsShapeAndMouseCoordinates) {
    open_window(fullscreen);
    ASSERT_TRUE(width_becomes(Desktop::width));
    set_window_palette({0xFF000000, 0xFF204060, 0xFFFF0000});
    std::ranges::fill(frame_buffer().indices, 1);
    frame_buffer().indices[0] = 2;
    show_frame();
    ASSERT_TRUE(soon([&] { return screenshot(window).at(1279, 911) == 0x204060; }));
    const Screenshot shot = screenshot(window);
    EXPECT_EQ(shot.at(0, 111), 0);
    EXPECT_EQ(shot.at(1, 113), 0xFF0000);
    EXPECT_EQ(shot.at(2, 113), 0x204060);
    EXPECT_EQ(shot.at(0, 912), 0);

    xdotool({"mousemove", "200", "212"});
    EXPECT_TRUE(mouse_comes_to(100, 50));
    move_pointer(639, 7);
    EXPECT_TRUE(mouse_comes_to(639, 7));
    EXPECT_TRUE(soon([] {
        return output_of({"xdotool", "getmouselocation"}).starts_with("x:1278 y:126 ");
    }));
}

TEST_F(SdlPlatform, MouseAnswersOnlyInsideTheWindowAndKeepsShortClicks) {
    xdotool({"mousemove", "--window", window, "30", "40"});
    ASSERT_TRUE(mouse_comes_to(30, 40));
    xdotool({"click", "3"});
    EXPECT_TRUE(soon([] { return read_mouse().value().buttons == 2; }));
    EXPECT_TRUE(soon([] { return read_mouse().value().buttons == 0; }));
    xdotool({"mousemove", "0", "0"});
    EXPECT_TRUE(soon([] { return !read_mouse(); }));
}

TEST_F(SdlPlatform, UncoveredWindowRepaintsWhileSleeping) {
    set_window_palette({0xFF102030});
    xdotool({"windowunmap", "--sync", window, "windowmap", "--sync", window});
    EXPECT_TRUE(eventually([&] {
        sleep_ms(50);
        const Screenshot shot = screenshot(window);
        return !shot.pixels.empty() && shot.at(320, 200) == 0x102030;
    }));
}

// Each index fills a square of the window, whether or not its row divides into fours. A zoom
// that the window's sides do not divide by counts as 1.
TEST_F(SdlPlatform, AZoomedWindowShowsEachIndexAsASquare) {
    const std::array<std::uint32_t, 4> colors = {0xFF000000, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    const std::pair<WindowMode, int> cases[] = {
        {{.width = 640, .height = 400, .zoom = 2}, 2},
        {{.width = 642, .height = 400, .zoom = 2}, 2},
        {{.width = 640, .height = 400, .zoom = 3}, 1},
        {{.width = 768, .height = 480, .zoom = 3}, 3},
    };
    for (const auto& test : cases) {
        const WindowMode& mode = test.first;
        const int zoom = test.second;  // a plain name, which the lambdas below can capture
        open_window(mode);
        ASSERT_TRUE(width_becomes(mode.width)) << mode.width;
        std::array<std::uint32_t, 256> palette{};
        std::ranges::copy(colors, palette.begin());
        set_window_palette(palette);
        const int columns = mode.width / zoom;
        const auto index_at = [&](int x, int y) { return (x / zoom + y / zoom * 2) % 3 + 1; };
        const std::span<std::uint8_t> indices = frame_buffer().indices;
        ASSERT_EQ(indices.size(), columns * (mode.height / zoom));
        for (std::size_t at = 0; at < indices.size(); ++at) {
            indices[at] = index_at(at % columns * zoom, at / columns * zoom);
        }
        show_frame();
        const auto shown = [&] {
            const Screenshot shot = screenshot(window);
            if (shot.width != mode.width || shot.height != mode.height) return false;
            for (int y = 0; y < mode.height; ++y) {
                for (int x = 0; x < mode.width; ++x) {
                    if (shot.at(x, y) != (colors[index_at(x, y)] & 0xFFFFFF)) return false;
                }
            }
            return true;
        };
        EXPECT_TRUE(soon(shown)) << mode.width;
    }
    open_window(windowed);
    EXPECT_TRUE(width_becomes(windowed.width));
}

// Only the indices that change are looked up again, sixteen at a time, and a frame with none is
// not sent, so the window must show every one that did, and all of them after a new palette or a
// new window. A row of 324 indices ends in four that are not part of a sixteen.
TEST_F(SdlPlatform, AFrameShowsEachChangeAndANewPaletteRecoloursAll) {
    for (const int width : {640, 648}) {
        const WindowMode mode = {.width = width, .height = 400, .zoom = 2};
        open_window(mode);
        ASSERT_TRUE(width_becomes(width));
        const int columns = width / 2;
        const std::span<std::uint8_t> indices = frame_buffer().indices;
        for (std::size_t at = 0; at < indices.size(); ++at) {
            indices[at] = 1 + (at / columns + at % columns / 3) % 3;
        }
        std::array<std::uint32_t, 256> palette{};
        palette[1] = 0xFF204060;
        palette[2] = 0xFFFF8000;
        palette[3] = 0xFF00FF00;
        palette[4] = 0xFFFFFFFF;
        const auto shown = [&] {
            return soon([&] {
                const Screenshot shot = screenshot(window);
                if (shot.width != width || shot.height != 400) return false;
                for (int y = 0; y < 400; ++y) {
                    for (int x = 0; x < width; ++x) {
                        const std::uint32_t color = palette[indices[y / 2 * columns + x / 2]];
                        if (shot.at(x, y) != (color & 0xFFFFFF)) return false;
                    }
                }
                return true;
            });
        };
        set_window_palette(palette);
        EXPECT_TRUE(shown()) << width;
        show_frame();  // as it was, so not sent again

        // Single indices changed here and there, the first and the last among them.
        for (std::size_t at = 5; at < indices.size(); at += 997) indices[at] = 4;
        indices.front() = indices.back() = 4;
        show_frame();
        EXPECT_TRUE(shown()) << width;

        // Scrolled by a row, as a map does.
        std::shift_right(indices.begin(), indices.end(), columns);
        show_frame();
        EXPECT_TRUE(shown()) << width;

        palette[1] = 0xFF00C0C0;
        set_window_palette(palette);
        EXPECT_TRUE(shown()) << width;

        // Full screen and back: the same indices, on a window surface made anew.
        open_window({.width = width, .height = 400, .fullscreen = true, .zoom = 2});
        ASSERT_TRUE(width_becomes(Desktop::width));
        open_window(mode);
        ASSERT_TRUE(width_becomes(width));
        show_frame();
        EXPECT_TRUE(shown()) << width;
    }
    open_window(windowed);
}

// The polling thread samples keys while the main thread sleeps, so a sleep must take them in.
TEST_F(SdlPlatform, KeysComeInWhileSleeping) {
    std::atomic<bool> sleeping = true;
    std::atomic<bool> seen_asleep = false;
    std::thread watcher([&] {
        xdotool({"key", "a"});
        const bool seen = eventually([] { return sample_keys().test(30); });
        seen_asleep = seen && sleeping;
    });
    constexpr double sleep_seconds = 3;
    sleep_until(seconds() + sleep_seconds);
    sleeping = false;
    watcher.join();
    EXPECT_TRUE(seen_asleep);
}

// What SDL makes of the presses of one key.
class PressCount {
public:
    explicit PressCount(SDL_Scancode key) : key(key) { SDL_AddEventWatch(count, this); }
    PressCount(const PressCount&) = delete;
    PressCount& operator=(const PressCount&) = delete;
    ~PressCount() { SDL_DelEventWatch(count, this); }

    int presses = 0;
    int repeats = 0;

private:
    static int count(void* self, SDL_Event* event) {
        auto& counter = *static_cast<PressCount*>(self);
        if (event->type == SDL_KEYDOWN && event->key.keysym.scancode == counter.key) {
            ++(event->key.repeat != 0 ? counter.repeats : counter.presses);
        }
        return 0;
    }

    SDL_Scancode key;
};

// X repeats a held key some 25 times a second, and the player takes the repeats out before SDL
// reads them. A press must never be taken for one.
TEST_F(SdlPlatform, KeyRepeatsStayOutButEveryNewPressComesIn) {
    const PressCount a(SDL_SCANCODE_A);
    const auto wait = [](double length) { sleep_until(seconds() + length); };
    xdotool({"keydown", "a"});
    wait(1.5);  // past X's delay before it repeats
    EXPECT_TRUE(soon([&] { return a.presses == 1; }));
    EXPECT_LT(a.repeats, 5);  // SDL may read a few itself, between looks

    // The release and the next press, straight after it.
    xdotool({"keyup", "a", "keydown", "a"});
    wait(1);
    EXPECT_TRUE(soon([&] { return a.presses == 2; }));
    xdotool({"keyup", "a"});
    EXPECT_TRUE(keys_become({}));

    xdotool({"key", "a"});
    EXPECT_TRUE(soon([&] { return a.presses == 3; }));
    EXPECT_TRUE(keys_become({}));
}

TEST_F(SdlPlatform, GamepadStickAndDPadBothFeedTheAxes) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0);
    const int number = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_TRUE(read_joystick(number));
    SDL_Joystick* pad = SDL_JoystickOpen(number);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
    pump_events();
    const JoystickReading reading = read_joystick(number).value();
    EXPECT_EQ(reading.x, -1);
    EXPECT_EQ(reading.y, 1);
    EXPECT_EQ(reading.buttons, 2);

    // One that comes too late stays absent, and one that is unplugged stops answering.
    EXPECT_FALSE(read_joystick(number + 1));
    SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_ARCADE_STICK, 2, 2, 1);
    EXPECT_FALSE(read_joystick(number + 1));
    SDL_JoystickDetachVirtual(number);
    EXPECT_FALSE(read_joystick(number));
}

}  // namespace
}  // namespace quendral::platform
