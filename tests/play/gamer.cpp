/*
 * Plays the program by tapping keys, choosing each next key from what the globals and the pixels
 * on the page show. The public methods build on tap, which holds a key for one frame, and on
 * repeat_until, which puts a limit on every wait. All frames go through next_frame, so the hashes
 * have one entry for each frame stepped. Walking, reading and fighting lean on one another: a step
 * ends in read_on, and read_on hands a battle to fight before it goes on to the text that follows.
 */
#include "play/gamer.h"

#include <span>
#include <stdexcept>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/video/bmp.h"
#include "data/records/general.h"
#include "data/records/palettes.h"
#include "data/state/inventory.h"
#include "data/state/party.h"
#include "data/state/ride.h"
#include "data/state/shown_box.h"
#include "data/state/trail.h"
#include "menus/menu_stack.h"
#include "play/route.h"
#include "sample/ids.h"
#include "support/headless.h"
#include "support/play.h"
#include "support/screen.h"
#include "world/movement.h"
#include "world/program.h"
#include "world/song.h"

namespace quendral {
namespace {

// Counts tries, not frames: a try may be one frame in await, two in tap_until, or a whole battle
// in read_on_until.
constexpr int max_tries = 1000;

template <class T>
std::size_t hash_of(const T& values) {
    const auto bytes = std::as_bytes(std::span(values));
    return std::hash<std::string_view>()(
        {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

bool in_battle() {
    return cursong == sample::song::Battle || cursong == sample::song::Victory;
}

bool free_to_walk() {
    return !in_battle() && boxshown == box_closed && needf == 0 && menustack.empty() &&
           !suspended(Suspend::Player) && !ride.phase.any() && !herowalking(0);
}

// Looks for the colour in nine rows of one column: slot 0 covers y 5 to 13, slot 1 covers y 15 to
// 23.
bool column_shows(int x, int slot, Ui color) {
    const int top = 5 + 10 * slot;  // of the hero's line in the battle's corner
    for (int y = top; y < top + 9; ++y) {
        if (pixel(x, y) == uicolors[color]) return true;
    }
    return false;
}

// The name of the hero whose turn it is blinks, and so does the HP beside it.
int hero_to_command() {
    constexpr int first_digit_middle = 141;
    for (int slot = 0; slot < partyactivecount(); ++slot) {
        if (column_shows(first_digit_middle, slot, Ui::Selected) ||
            column_shows(first_digit_middle, slot, Ui::SelectedBlink)) {
            return slot;
        }
    }
    return none;
}

bool looks_hurt(int slot) {
    // A hero counts as hurt once the meter's colour is missing at x 180, so smaller losses cost no
    // Tonic.
    constexpr int health_meter_middle = 180;
    return !column_shows(health_meter_middle, slot, Ui::HealthMeter);
}

bool is_next_to(Point a, Point b) {
    return magnitude(a.x - b.x) + magnitude(a.y - b.y) == 1;
}

Key arrow_towards(Point goal) {
    // The value is there once approach has returned: the leader then stands beside the goal, and
    // first_step does not ask about walls for the step onto the goal itself.
    return arrow_key(first_step(Gamer::tile(), goal).value());
}

[[noreturn]] void give_up(std::string_view what) {
    const std::string picture = testing::TempDir() + "quendral-walkthrough.bmp";
    savepagebmp(picture, viewpage, masterpal);
    throw std::runtime_error(fmt::format("gave up on \"{}\"; see {}", what, picture));
}

}  // namespace

// The lambda writes status when the program ends, so status is declared ahead of driver and
// outlives it.
Gamer::Gamer(const std::string& game_file)
    : driver([this, game_file] {
          status = run_program({"quendral", "-z", "1", game_file});
      }) {}

Point Gamer::tile() {
    return tile_of(leader_position());
}

void Gamer::next_frame() {
    driver.step();
    frame_hashes.push_back(hash_of(headless::window().indices) ^
                           hash_of(headless::window().palette));
}

void Gamer::repeat_until(std::string_view what, const std::function<bool()>& done,
                         const std::function<void()>& action) {
    for (int tries = 0; !done(); ++tries) {
        // Tested after done, so await_exit takes the program's end as success, while a wait for
        // something else gives up.
        if (tries == max_tries || driver.finished()) give_up(what);
        action();
    }
}

void Gamer::tap(Key key) {
    driver.hold(key);
    next_frame();
    driver.release(key);
    next_frame();
}

// Presses nothing when the condition already holds, which lets choose take the entry that the
// cursor starts on.
void Gamer::tap_until(Key key, std::string_view what, const std::function<bool()>& condition) {
    repeat_until(what, condition, [&] { tap(key); });
}

void Gamer::await(std::string_view what, const std::function<bool()>& condition) {
    repeat_until(what, condition, [this] { next_frame(); });
}

void Gamer::await_text(std::string_view text) {
    await(text, [&] { return shows(text); });
}

int Gamer::await_exit() {
    await("the end of the program", [this] { return driver.finished(); });
    return status.value();
}

void Gamer::choose(std::string_view text, Key arrow) {
    await_text(text);
    tap_until(arrow, text, [&] { return shows_selected(text); });
    tap(Key::Enter);
}

void Gamer::open_menu() {
    read_on();
    tap(Key::Esc);
}

// The count has to be exact: on the map one more Esc would open the menu, and the wait would run
// out.
void Gamer::close_screens(int count) {
    for (int n = 0; n < count; ++n) tap(Key::Esc);
    await("the map", free_to_walk);
}

void Gamer::read_on_until(std::string_view what, const std::function<bool()>& condition) {
    repeat_until(what, condition, [this] {
        if (in_battle()) return fight();
        if (boxshown == box_complete) return tap(Key::Enter);
        next_frame();
    });
}

void Gamer::read_on_until_text(std::string_view text) {
    read_on_until(text, [&] { return shows(text); });
}

void Gamer::read_on() {
    read_on_until("a free hand", free_to_walk);
}

void Gamer::step(Key arrow) {
    tap(arrow);
    read_on();
}

// Waits while somebody is in the way.
void Gamer::approach(Point goal) {
    // Finds the way afresh for each step, because NPCs move and a battle or a script may come
    // between two steps.
    const auto step_closer = [&] {
        const auto direction = first_step(tile(), goal);
        direction ? step(arrow_key(*direction)) : next_frame();
    };
    read_on();
    repeat_until(
        fmt::format("the way to ({}, {})", goal.x, goal.y),
        [&] { return is_next_to(tile(), goal); }, step_closer);
}

void Gamer::go_to(Point goal) {
    approach(goal);
    step(arrow_towards(goal));
    if (tile() != goal) give_up("the last step");
}

// Does not compare the tile afterwards as go_to does, since a door may lead to another place.
void Gamer::go_through(Point door) {
    approach(door);
    step(arrow_towards(door));
}

// Walking into something only turns the leader to face it.
void Gamer::use(Point thing) {
    approach(thing);
    step(arrow_towards(thing));
    tap(Key::Enter);
}

void Gamer::fight() {
    const auto over = [] { return cursong != sample::song::Battle; };
    const auto play_a_turn = [&] {
        await("a turn", [&] { return over() || hero_to_command() != none; });
        // The wait also ends when the battle does, so over is asked again before a command is
        // given.
        if (!over()) take_turn(hero_to_command());
    };
    ++battles;
    repeat_until("the end of a battle", over, play_a_turn);
    if (cursong != sample::song::Victory) give_up("a victory");
    tap_until(Key::Enter, "the spoils", [] { return !in_battle(); });
}

// The target that the cursor starts on will do.
void Gamer::take_turn(int slot) {
    if (looks_hurt(slot) && itemcount(sample::item::Tonic) > 0) {
        choose("Item");
        choose("Tonic", Key::Right);
    } else {
        tap(Key::Enter);
    }
    tap(Key::Enter);
}

}  // namespace quendral
