/*
 * Answers the engine's platform calls from one Machine of scripted input and one window in memory.
 * Time moves only in advance_clock, which both sleeps call and which runs the polls that fall due.
 * close_requested and show_frame mark a frame as begun; the next key nap or wait for a deadline
 * finds the mark and goes through end_frame to the test's callback. set_key and set_mouse poll at
 * once, while a joystick reading or a close request waits until it is asked for.
 */
#include "support/headless.h"

#include <filesystem>
#include <map>
#include <stdexcept>
#include <utility>

#include "core/input/timing.h"
#include "platform/clock.h"
#include "platform/process.h"

namespace quendral {
namespace {

// Frames with a callback neither add to this count nor clear it; only a reset or the throw does.
constexpr int max_unattended_frames = 5000;

struct Machine {
    bool has_display = true;
    std::bitset<scancode_count> keys;
    std::optional<platform::MouseReading> mouse;
    std::map<int, std::optional<platform::JoystickReading>> joysticks;
    bool closing = false;

    bool (*poll)() = nullptr;
    int poll_period_ms = 0;
    std::int64_t next_poll_ms = 0;

    std::function<void()> on_frame;
    bool frame_begun = false;  // keys were read or a picture was shown since the last wait
    int frames_waited = 0;
    int unattended_frames = 0;
};

// Neither is ever reset: the engine opens its window once, and remembers deadlines.
headless::Window the_window;
std::int64_t now_ms = 1'000'000;

Machine machine;

// A step that returns false is dropped, and is not called again until start_poll_thread names one.
void poll_now() {
    if (machine.poll != nullptr && !machine.poll()) machine.poll = nullptr;
}

void end_frame() {
    // Cleared before the callback, so that one that throws does not leave the same frame to be
    // ended twice.
    machine.frame_begun = false;
    ++machine.frames_waited;
    if (machine.on_frame) {
        machine.on_frame();
    } else if (++machine.unattended_frames > max_unattended_frames) {
        machine.unattended_frames = 0;
        throw std::runtime_error("the engine is waiting for input that nobody gives");
    }
}

}  // namespace

namespace headless {

const Window& window() {
    return the_window;
}

void remove_display() {
    machine.has_display = false;
}

void set_key(Key key, bool down) {
    machine.keys.set(static_cast<int>(key), down);
    poll_now();
}

void release_all_keys() {
    machine.keys.reset();
    poll_now();
}

void set_mouse(std::optional<platform::MouseReading> reading) {
    machine.mouse = reading;
    poll_now();
}

void set_joystick(int number, std::optional<platform::JoystickReading> reading) {
    machine.joysticks[number] = reading;
}

void request_close() {
    machine.closing = true;
}

void on_frame(std::function<void()> callback) {
    machine.on_frame = std::move(callback);
}

int frames_waited() {
    return machine.frames_waited;
}

void advance_clock(int milliseconds) {
    now_ms += milliseconds;
    // The due time grows by whole periods, so a long sleep catches up on each poll it passed. With
    // a period of 10 and a poll due in 10 ms, advancing by 35 polls three times and leaves the
    // next due 5 ms later. The period must be above zero.
    while (machine.poll != nullptr && machine.next_poll_ms <= now_ms) {
        machine.next_poll_ms += machine.poll_period_ms;
        poll_now();
    }
}

void reset() {
    machine = {};
}

}  // namespace headless

namespace platform {

std::string program_path() {
    return std::filesystem::current_path() / "quendral";
}

double seconds() {
    return static_cast<double>(now_ms) / 1000;
}

LocalTime local_time() {
    return {.year = 2008, .month = 8, .day = 20, .hour = 21, .minute = 33, .second = 5};
}

void sleep_ms(int milliseconds) {
    // Only a nap of exactly key_nap_ms is a key wait; any other length just lets time pass.
    if (milliseconds == key_nap_ms && machine.frame_begun) end_frame();
    headless::advance_clock(milliseconds);
}

// Oversleeps a little, as a real system does.
void sleep_until(double deadline) {
    constexpr int clock_step_ms = 5;
    // Equality goes round once more, so a deadline 10 ms away takes three steps and ends at 15. A
    // deadline already past ends no frame, and the mark stays for the next wait.
    while (seconds() <= deadline) {
        if (machine.frame_begun) end_frame();
        headless::advance_clock(clock_step_ms);
    }
}

// No thread is made: the step runs inside whichever call changes input or advances the clock.
void start_poll_thread(bool (*step)(), int period_ms) {
    machine.poll = step;
    machine.poll_period_ms = period_ms;
    machine.next_poll_ms = now_ms + period_ms;
    poll_now();
}

void join_poll_thread() {
    machine.poll = nullptr;
}

void pump_events() {}

bool close_requested() {
    machine.frame_begun = true;  // setkeys asks first thing in every frame
    return machine.closing;
}

std::bitset<scancode_count> sample_keys() {
    return machine.keys;
}

std::optional<MouseReading> read_mouse() {
    return machine.mouse;
}

void move_pointer(int x, int y) {
    machine.mouse = {.x = x, .y = y, .buttons = machine.mouse ? machine.mouse->buttons : 0};
}

void hide_pointer() {
    the_window.pointer_hidden = true;
}

std::optional<JoystickReading> read_joystick(int number) {
    return machine.joysticks[number];
}

bool open_window(const WindowMode& mode) {
    if (!machine.has_display) return false;
    const int pixels = mode.width * mode.height;
    // Opening over an open window drops the held keys without a poll.
    if (the_window.open) machine.keys.reset();
    the_window.open = true;
    the_window.mode = mode;
    the_window.mode.zoom = window_zoom(mode);
    // Only the buffer that suits the mode gets a size; the other is emptied.
    the_window.indices.assign(mode.indexed ? frame_size(mode) : 0, 0);
    the_window.colors.assign(mode.indexed ? 0 : pixels, 0);
    the_window.palette = {};
    return true;
}

void set_window_title(const std::string& title) {
    the_window.title = title;
}

FrameBuffer frame_buffer() {
    return {the_window.indices, the_window.colors};
}

void show_frame() {
    ++the_window.frames_shown;
    machine.frame_begun = true;
}

void set_window_palette(const std::array<std::uint32_t, 256>& colors) {
    the_window.palette = colors;
    ++the_window.palette_uploads;
}

}  // namespace platform
}  // namespace quendral
