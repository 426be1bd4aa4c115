// What the buy screen says about an offer.
#pragma once

#include <array>
#include <string>

#include "data/records/global_strings.h"
#include "data/records/hero.h"
#include "data/records/item.h"
#include "data/records/shop.h"

namespace quendral {

// The second is empty when the text fits on the first.
using TwoLines = std::array<std::string, 2>;

// The gold and the trade-ins asked for; nothing for a gift.
TwoLines price_lines(const ShopStuff& offer, const StatNames& names);

TwoLines description_lines(const ItemDef& item);

// Where the item is worn, if anywhere; and the HP that the hero would join with.
std::string equip_line(const ItemDef& item, const StatNames& names);
std::string health_line(const HeroDef& hero, const StatNames& names);

}  // namespace quendral
