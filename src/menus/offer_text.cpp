/*
 * Turns an offer's records into short lines of text. Prices and trade-ins are joined into one line
 * and then broken in two by width, descriptions are broken after a blank or punctuation mark, and
 * the equipment and health lines come out whole. Widths are counted in characters, not pixels.
 */
#include "menus/offer_text.h"

#include <fmt/core.h>

#include "data/state/party.h"
#include "menus/shop_counter.h"

namespace quendral {
namespace {

constexpr std::size_t price_width = 38;
constexpr std::size_t earliest_price_break = 18;
constexpr std::size_t description_width = 18;

// The character at the break is dropped, even where no blank was found to break at.
TwoLines split_price(const std::string& line) {
    if (line.size() <= price_width) return {line};
    // Searches backwards from index 37. With the last blank at 30, the first line takes characters
    // 0 to 29 and the second starts at 31; without a blank the search stops at 18.
    std::size_t cut = price_width - 1;
    while (cut > earliest_price_break && line[cut] != ' ') --cut;
    return {line.substr(0, cut), line.substr(cut + 1)};
}

}  // namespace

TwoLines price_lines(const ShopStuff& offer, const StatNames& names) {
    // A price of 0 leaves the line empty, which makes append_exchange begin with the opening
    // caption instead of an "and".
    std::string line = offer.price > 0 ? fmt::format("{} {}", offer.price, names.money) : "";
    const Caption& opening =
        offer.kind == OfferKind::Hero ? caption::joins_for : caption::buy_trade_for;
    for (const ItemCount& trade : offer.trade_ins) {
        if (trade.item >= 0) append_exchange(line, opening, trade);
    }
    return split_price(line);
}

TwoLines description_lines(const ItemDef& item) {
    const std::string& text = item.description;
    if (text.size() < description_width) return {text};

    TwoLines lines{text};
    // The mark found stays on the first line, so a break at index 17 gives the full 18 characters.
    // A blank there is removed below.
    const std::size_t cut = text.find_last_of(" -,.", description_width - 1);
    if (cut != std::string::npos && cut > 0) {
        lines = {text.substr(0, cut + 1), text.substr(cut + 1)};
    }
    if (lines[0].ends_with(' ')) lines[0].pop_back();
    // Matters when no break was found: the first line is then cut to 18 characters and the second
    // stays empty.
    if (lines[0].size() > description_width) lines[0].resize(description_width);
    return lines;
}

std::string equip_line(const ItemDef& item, const StatNames& names) {
    if (!inrange(item.equip_slot, 0, equip_slots - 1)) return "";
    return globalstring(caption::equips_as) + " " + equip_slot_name(item.equip_slot, names);
}

std::string health_line(const HeroDef& hero, const StatNames& names) {
    // A negative level stands for the party's average. The default weapon's HP bonus is added on
    // top.
    const int level = hero.level < 0 ? partyaveragelevel() : hero.level;
    const int health = statatlevel(level, hero.level0[Stat::HP], hero.level99[Stat::HP]) +
                       loaditemdata(hero.default_weapon).bonus[Stat::HP];
    return fmt::format("{} {}", health, names.stats[Stat::HP]);
}

}  // namespace quendral
