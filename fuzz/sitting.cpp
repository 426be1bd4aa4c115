/*
 * Plays one sitting in a child process, inside a folder of its own. There run_player writes the
 * game and the save, sets up the clock, the sound and the frame callback, and runs the program to
 * its end. The callback feeds the keys and then asks the window to close. What the run left on the
 * disk is checked last.
 */
#include "fuzz/sitting.h"

#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>

#include "fuzz/isolation.h"
#include "fuzz/write_guard.h"
#include "support/headless.h"
#include "support/sandbox.h"
#include "world/program.h"

namespace quendral::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr const char* save_name = "game.sav";
constexpr const char* log_name = "g_debug.txt";
// 64 MiB.
constexpr std::uintmax_t most_bytes_left = 64 << 20;
constexpr int most_frames_of_closing = 50;

std::string write_game(const Sitting& sitting) {
    // Views, so no lump is copied. As insert() skips names that are present, the changed lumps win
    // over those of the base.
    std::map<std::string, ByteView> lumps(sitting.changed.begin(), sitting.changed.end());
    lumps.insert(sitting.base.begin(), sitting.base.end());
    for (const std::string& name : sitting.omitted) lumps.erase(name);

    if (sitting.unpacked) {
        fs::create_directory("game.rpgdir");
        for (const auto& [name, contents] : lumps) {
            File::create_exact("game.rpgdir/" + name).write(contents);
        }
        return "game.rpgdir";
    }
    File archive = File::create("game.rpg");
    for (const auto& [name, contents] : lumps) {
        archive.write(lump_header(name, static_cast<int>(contents.size())));
        archive.write(contents);
    }
    return "game.rpg";
}

void set_input(const Frame& frame, int number) {
    // Without this a key tapped in two frames running would seem held.
    if (frame.fresh) headless::release_all_keys();
    for (const Key key : frame.keys) headless::set_key(key, key != Key::None);
    // The mouse moves and clicks by itself: in frame 10 it is at 70, 30 with buttons 2.
    headless::set_mouse({{.x = 7 * number, .y = 3 * number, .buttons = number % 8}});
}

void play_frame(const Frames& frames, int number) {
    await_next_frame();
    if (number < std::ssize(frames)) return set_input(frames[number], number);
    // After 400 frames, closing is asked for in frames 400 to 450, and 451 is a finding.
    if (number > std::ssize(frames) + most_frames_of_closing) {
        fail("a screen that cannot be closed");
    }
    headless::request_close();
}

void check_what_is_left() {
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(".")) {
        bytes += entry.is_regular_file() ? entry.file_size() : 0;
    }
    if (bytes > most_bytes_left) fail(fmt::format("{} MiB on the disk", bytes >> 20));

    // The fatal-error screen logs no space after its colon: this is an exception that got out.
    const std::string log = read_text(log_name);
    // The line break ties the match to the start of a line, and is then left out of the report.
    if (const std::size_t at = log.find("\nfatal error: "); at != log.npos) {
        fail(log.substr(at + 1));
    }
}

void run_player(const Sitting& sitting) {
    const std::string game = write_game(sitting);
    if (!sitting.save_file.empty()) File::create(save_name).write(sitting.save_file);
    // SDL has no driver named "absent", so sound fails to open. The variable is set in the child
    // only.
    setenv("SDL_AUDIODRIVER", sitting.audible ? "dummy" : "absent", 1);
    headless::advance_clock(sitting.seed);  // which seeds the random generator
    headless::on_frame([&, number = 0]() mutable { play_frame(sitting.frames, number++); });

    // Set up after the game is written, as "game.rpg" is not among these names.
    const WriteGuard guard({log_name, "game.sav*", "game[0-9]*.bmp*", "joyset.ini*",
                            "writetest.tmp", "quendral*.tmp/*", "quendral*.tmp/playing.tmp/*",
                            "game.rpgdir/*"});
    run_program({"quendral", "-z", "1", game});
    check_what_is_left();
}

}  // namespace

Bytes& Sitting::change(const std::string& lump) {
    // Copies from the base the first time only, so that edits to one lump add up. A lump that is
    // in neither starts out empty.
    if (base.contains(lump)) changed.try_emplace(lump, base.at(lump));
    return changed[lump];
}

bool play(const Sitting& sitting, const std::function<void()>& inspect) {
    const Sandbox sandbox;
    const bool harmless = run_isolated([&] { run_player(sitting); });
    // Also called after a finding, and before the sandbox goes.
    if (inspect) inspect();
    return harmless;
}

}  // namespace quendral::fuzz
