/*
 * Turns the arguments into display settings, a text to show, or plain arguments kept for later.
 * The parser walks the span once from the front, and an option that wants a number takes it off
 * the same span. Settings are passed on as they are met, while the version and help texts are
 * gathered and shown only after the walk, which then ends the program. The plain arguments live in
 * one list that the parser fills and the two lookups read, so they find nothing until it has run.
 */
#include "core/ui/command_line.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "core/ui/text_window.h"
#include "core/util/numbers.h"
#include "core/util/version.h"
#include "core/video/display.h"

namespace quendral {
namespace {

constexpr int max_plain_arguments = 8;
std::vector<std::string> plain_arguments;

enum class Option { Windowed, Fullscreen, Version, Help, Smooth, Zoom, Border, Depth, Unknown };

struct OptionWords {
    std::string_view letter;
    std::string_view word;
    Option option;
};

constexpr std::array<OptionWords, 8> option_words = {{
    {"w", "windowed", Option::Windowed},
    {"f", "fullscreen", Option::Fullscreen},
    {"v", "version", Option::Version},
    {"?", "help", Option::Help},
    {"s", "smooth", Option::Smooth},
    {"z", "zoom", Option::Zoom},
    {"b", "border", Option::Border},
    {"d", "depth", Option::Depth},
}};

std::string version_text() {
    return std::string(version_line) +
           "\r\n"
           "Copyright the Quendral authors.\r\n"
           "Comes without warranty, under the terms that accompany its source.\r\n"
           "The source can be had from whoever gave you this program.\r\n"
           "Games belong to their authors and have terms of their own.\r\n";
}

std::string help_text() {
    return "-? -help            Display this help screen\r\n"
           "-v -version         Show version and build info\r\n"
           "-f -fullscreen      Start in full-screen mode if possible\r\n"
           "-w -windowed        Start in windowed mode (default)\r\n" +
           gfxoptionhelp() + "\r\n";
}

// Nothing for a plain argument. "/" also starts a path, so it marks only the options we know.
std::optional<Option> option_of(std::string_view argument) {
    if (!argument.starts_with('-') && !argument.starts_with('/')) return std::nullopt;
    const std::string_view name = argument.substr(1);
    for (const auto& [letter, word, option] : option_words) {
        if (name == letter || name == word) return option;
    }
    // So "/home/x" stays a plain argument, while "-x" is answered below as unknown.
    if (argument.starts_with('/')) return std::nullopt;
    return Option::Unknown;
}

// The next argument is an option's value only when it starts with a digit.
std::optional<int> take_value(std::span<const std::string>& rest) {
    // An empty string also stops here, since its [0] reads as the terminating zero.
    if (rest.empty() || !inrange(rest.front()[0], '0', '9')) return std::nullopt;
    const std::string_view text = rest.front();
    rest = rest.subspan(1);
    int value = 0;
    // Reads as far as the digits go: "640x" gives 640. A number too big for an int leaves value at
    // 0.
    std::from_chars(text.begin(), text.end(), value);
    return value;
}

// Without a number the option has no effect, and the argument that follows is parsed in its own
// right.
void set_value_option(std::string_view name, std::span<const std::string>& rest) {
    if (const auto value = take_value(rest)) gfxsetoption(name, *value);
}

}  // namespace

void parsecommandline(std::span<const std::string> arguments) {
    plain_arguments.clear();
    std::string text;
    // An empty argument ends the parsing, and whatever follows it is ignored.
    while (!arguments.empty() && !arguments.front().empty()) {
        const std::string& argument = arguments.front();
        arguments = arguments.subspan(1);
        const auto option = option_of(argument);
        if (!option) {
            // A ninth plain argument is dropped without a message.
            if (countplainargs() < max_plain_arguments) plain_arguments.push_back(argument);
            continue;
        }
        switch (*option) {
            case Option::Windowed: gfxsetwindowed(true); break;
            case Option::Fullscreen: gfxsetwindowed(false); break;
            case Option::Version: text += version_text(); break;
            case Option::Help: text += help_text(); break;
            case Option::Smooth: gfxsetoption("smooth", 1); break;
            case Option::Zoom: set_value_option("zoom", arguments); break;
            case Option::Border: set_value_option("border", arguments); break;
            case Option::Depth: set_value_option("depth", arguments); break;
            // Takes its number along, so that the 3 of "-x 3" does not end up as a plain argument.
            case Option::Unknown: take_value(arguments); break;
        }
    }
    // Shown last, so that "-v -help" gives both texts in that order. The call does not return.
    if (!text.empty()) showtextandexit(text);
}

int countplainargs() {
    return static_cast<int>(plain_arguments.size());
}

std::string getplainarg(int n) {
    return inrange(n, 1, countplainargs()) ? plain_arguments[n - 1] : "";
}

}  // namespace quendral
