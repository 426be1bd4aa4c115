/*
 * Converts between text and numbers, and trims, pads and escapes text, with no state between calls
 * and no change to the argument.
 */
#include "core/util/text.h"

#include <fmt/core.h>

#include "core/util/numbers.h"

namespace quendral {
namespace {

// Only the 26 letters have a case: a game's font may show anything for the other bytes.
std::string movealphabet(std::string_view text, char from, char to) {
    std::string moved(text);
    for (char& c : moved) {
        if (inrange(c - from, 0, 'z' - 'a')) c = static_cast<char>(c - from + to);
    }
    return moved;
}

std::string clockfield(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// Small letters give totals, capitals the fields of a clock: for 3725 seconds s, m and h give
// 3725, 62 and 1, while H, M and S give 01, 02 and 05. Hours are not cut at 24, and an unknown
// code gives nothing.
std::string timefield(int seconds, char code) {
    const int minutes = seconds / 60;
    const int hours = minutes / 60;
    switch (code) {
        case 's': return std::to_string(seconds);
        case 'm': return std::to_string(minutes);
        case 'h': return std::to_string(hours);
        case 'S': return clockfield(seconds % 60);
        case 'M': return clockfield(minutes % 60);
        case 'H': return clockfield(hours);
        case '%': return "%";
        default: return "";
    }
}

}  // namespace

std::string lowercase(std::string_view text) {
    return movealphabet(text, 'A', 'a');
}

std::string uppercase(std::string_view text) {
    return movealphabet(text, 'a', 'A');
}

std::string trimblanks(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return std::string(text);
}

// The fill is added whole, so the result can pass width: "abc" filled with "xy" to 6 becomes
// "abcxyxy".
std::string padtext(std::string_view text, std::string_view fill, int width) {
    // A negative width counts as 0; as an unsigned length it would cut nothing.
    std::string padded(text.substr(0, larger(width, 0)));
    while (!fill.empty() && textlength(padded) < width) padded += fill;
    return padded;
}

std::string widentext(std::string_view text, int width) {
    return padtext(text, " ", larger(width, textlength(text)));
}

int parseint(std::string_view text) {
    const std::string trimmed = trimblanks(text);
    int value = 0;
    for (const char c : trimmed) {
        // Characters other than digits are skipped rather than ending the number: "3.5" gives 35.
        if (inrange(c, '0', '9')) value = value * 10 + (c - '0');
    }
    return trimmed.starts_with('-') ? -value : value;
}

std::string formatint(int value) {
    // The blank in the format puts a space where a minus would stand: 5 gives " 5".
    return fmt::format("{: }", value);
}

std::string formatfloat(double value) {
    return fmt::format("{: .16g}", value);
}

std::string formattime(int seconds, std::string_view pattern) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            text += pattern[i];
        } else if (++i < pattern.size()) {
            // By now i stands on the code, so "%%" gives one percent sign; a lone % at the end
            // adds nothing.
            text += timefield(seconds, pattern[i]);
        }
    }
    return text;
}

std::string escapechars(std::string_view text, std::string_view set) {
    std::string escaped;
    for (const char c : text) {
        if (set.find(c) != std::string_view::npos) escaped += '\\';
        escaped += c;
    }
    return escaped;
}

std::string signtext(int n, std::string_view negative, std::string_view zero,
                     std::string_view positive) {
    if (n == 0) return std::string(zero);
    return std::string(n < 0 ? negative : positive);
}

std::string numberordefault(int n, std::string_view fallback) {
    return n != 0 ? std::to_string(n) : std::string(fallback);
}

std::string numtextordefault(int n) {
    // Here 0 is a number like any other, unlike in numberordefault; only -1 gives the word.
    return n == none ? "default" : std::to_string(n);
}

}  // namespace quendral
