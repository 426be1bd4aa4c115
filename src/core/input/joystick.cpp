/*
 * Probes the joysticks and keeps their thresholds and button choices in "joyset.ini" in the
 * program folder. Loading tries each line against the six keys and writes straight into the shared
 * `joystick`, so a key that is missing or does not parse keeps its old value. Saving writes the
 * same six keys back.
 */
#include "core/input/joystick.h"

#include <optional>
#include <string>
#include <vector>

#include "core/host.h"
#include "core/input/timing.h"
#include "core/io/file.h"
#include "core/io/files.h"
#include "core/io/paths.h"
#include "core/util/enum_array.h"
#include "core/util/log.h"
#include "core/util/text.h"
#include "core/video/display.h"

namespace quendral {
namespace {

constexpr int max_settings_lines = 100;
constexpr int max_value_length = 32;

std::string settings_file() {
    return programfolder() + "/joyset.ini";
}

// The number in a line "KEY=number", whatever the case of its key.
std::optional<int> matchinikey(const std::string& line, const std::string& key) {
    // The equals sign is part of the match, so a key never matches a longer one. For "upthresh=
    // 40" the text from index 9, " 40", is trimmed and parsed.
    if (!uppercase(line).starts_with(key + "=")) return std::nullopt;
    return parseint(trimblanks(line.substr(key.size() + 1, max_value_length)));
}

JoyButton numbered_button(int number) {
    return number > 0 ? JoyButton::B : JoyButton::A;
}

void apply_setting(const std::string& line) {
    if (const auto n = matchinikey(line, "UPTHRESH")) joystick.up_threshold = *n;
    if (const auto n = matchinikey(line, "DOWNTHRESH")) joystick.down_threshold = *n;
    if (const auto n = matchinikey(line, "LEFTTHRESH")) joystick.left_threshold = *n;
    if (const auto n = matchinikey(line, "RIGHTTHRESH")) joystick.right_threshold = *n;
    if (const auto n = matchinikey(line, "USEBUTTON")) joystick.use_button = numbered_button(*n);
    if (const auto n = matchinikey(line, "MENUBUTTON")) joystick.menu_button = numbered_button(*n);
}

}  // namespace

bool readjoy(JoyConfig& config, int number) {
    return gfxreadjoystate(config, number);
}

// Both readings go into the shared `joystick`, which ends up with that of the last one that
// answered.
void probejoysticks() {
    for (int n = 0; n < std::ssize(joypresent); ++n) joypresent[n] = readjoy(joystick, n);
}

void loadjoyset() {
    // Without a settings file the joystick is not switched on here.
    if (!isfile(settings_file())) return;
    std::vector<std::string> lines = readlines(settings_file());
    if (lines.size() > max_settings_lines) lines.resize(max_settings_lines);
    for (const std::string& line : lines) apply_setting(line);
    // dowait needs a setwait before it; together they let one tick pass before the joystick is
    // enabled.
    setwait(tickms);
    dowait();
    setjoystickenabled(true);
}

void savejoyset() {
    const std::string text = fmt::format(
        "#Joystick/gamepad configuration\r\n"
        "UPTHRESH={}\r\nDOWNTHRESH={}\r\nLEFTTHRESH={}\r\nRIGHTTHRESH={}\r\n"
        "USEBUTTON={}\r\nMENUBUTTON={}\r\n",
        joystick.up_threshold, joystick.down_threshold, joystick.left_threshold,
        joystick.right_threshold, ordinal(joystick.use_button), ordinal(joystick.menu_button));
    // A failed save is only logged; the caller gets no answer.
    if (!replacefile(settings_file(), textbytes(text))) {
        logdebug("savejoyset: cannot write {}", settings_file());
    }
}

}  // namespace quendral
