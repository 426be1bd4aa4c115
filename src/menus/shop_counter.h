// The screens at which a shop buys and sells, and the lines that both of them show.
#pragma once

#include <string>

#include "data/records/global_strings.h"
#include "menus/trading.h"

namespace quendral {

// For items, or for heroes. It closes by itself when there is nothing to list.
void buy_screen(const Shop& shop, OfferKind kind);
void sell_screen(const Shop& shop);

// Names items that change hands, as in "50 Gold and 3 Ore". An empty line starts with `opening`.
void append_exchange(std::string& line, const Caption& opening, const ItemCount& items);

// How a deal went, shown for a moment.
struct ShopMessage {
    static constexpr int done_style = 4;
    static constexpr int duration = 10;

    std::string text;
    int style = done_style;
    int frames_left = text.empty() ? 0 : duration;
};

// Uses up one of its frames.
void draw_shop_message(ShopMessage& message, bool blink);

}  // namespace quendral
