/*
 * Copies a text from left to right and puts names, numbers and strings in place of its codes. The
 * loop finds each code, replacement() looks its value up in the party or the script memory, and
 * the scan goes on behind the closing brace. Inserted values are therefore not searched for codes
 * themselves.
 */
#include "script/text_codes.h"

#include <optional>

#include "core/util/numbers.h"
#include "core/util/text.h"
#include "data/state/party.h"
#include "data/state/script_memory.h"

namespace quendral {
namespace {

std::string name_in_slot(int slot) {
    return slot != none && occupied(slot) ? heroname[slot] : "";
}

// `code` is a letter and then a number. Nothing when that is no code after all.
std::optional<std::string> replacement(std::string_view code) {
    const std::string_view digits = code.substr(1);
    const int n = parseint(digits);
    // A parsed 0 counts only if the digits are all zeros, which tells "H0" from a word that is no
    // number.
    const bool only_zeros = digits.find_first_not_of('0') == std::string_view::npos;
    if (n <= 0 && !only_zeros) return std::nullopt;

    switch (uppercase(code.substr(0, 1)).front()) {
        case 'H': return name_in_slot(partyfind(n));
        case 'P': return name_in_slot(n < last_party_slot ? n : none);
        case 'C': return name_in_slot(slot_at_rank(n));
        case 'V': return n < global_count ? std::to_string(global[n]) : "";
        case 'S': return n < std::ssize(strslot) ? strslot[n].text : "";
        default: return std::nullopt;
    }
}

}  // namespace

std::string expand_text_codes(std::string_view text, int limit) {
    constexpr std::string_view opening = "${";
    constexpr std::size_t shortest_code = 2;  // a letter and a digit

    std::string result;
    while (textlength(result) <= max_string_length) {
        const std::size_t start = text.find(opening);
        if (start == std::string_view::npos) break;
        const std::size_t code = start + opening.size();
        // Starting past the shortest code means replacement() gets at least a letter and one more
        // character. In "Hi ${V5}!" start is 3, code 5 and closing 7.
        const std::size_t closing = text.find('}', code + shortest_code);
        if (closing == std::string_view::npos) break;

        if (const auto value = replacement(text.substr(code, closing - code))) {
            result.append(text.substr(0, start)).append(*value);
        } else {
            // What is no code stays in the text, braces included.
            result += text.substr(0, closing + 1);
        }
        text.remove_prefix(closing + 1);
    }
    result += text;
    if (limit > 0 && textlength(result) > limit) result.resize(limit);
    return result;
}

}  // namespace quendral
