// Text and the numbers in it. Game text is one byte per character, in the game's own font.
#pragma once

#include <string>
#include <string_view>

namespace quendral {

// The length as an int, for layout arithmetic.
constexpr int textlength(std::string_view text) {
    return static_cast<int>(text.size());
}

std::string lowercase(std::string_view text);
std::string uppercase(std::string_view text);
std::string trimblanks(std::string_view text);

// Cut to `width`, then lengthened with `fill` until it is at least that wide.
std::string padtext(std::string_view text, std::string_view fill, int width);

// Lengthened with blanks to `width`, but never cut.
std::string widentext(std::string_view text, int width);

// Lenient: takes the digits wherever they stand, and a minus only in front.
int parseint(std::string_view text);

// A blank stands where the minus would.
std::string formatint(int value);
std::string formatfloat(double value);

// %h, %m and %s are totals; %H, %M and %S are the two-digit fields of a clock.
std::string formattime(int seconds, std::string_view pattern);

std::string escapechars(std::string_view text, std::string_view set);
std::string signtext(int n, std::string_view negative, std::string_view zero,
                     std::string_view positive);
std::string numberordefault(int n, std::string_view fallback);
std::string numtextordefault(int n);

}  // namespace quendral
