/*
 * Writes the exchange lines and the short result messages that the buying and selling screens have
 * in common.
 */
#include "menus/shop_counter.h"

#include <fmt/core.h>

#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/video/font.h"
#include "core/video/pages.h"
#include "data/records/names.h"

namespace quendral {

void append_exchange(std::string& line, const Caption& opening, const ItemCount& items) {
    const bool single = items.count == 1;
    if (line.empty()) {
        line = globalstring(opening);
    } else {
        line += " " + globalstring(single ? caption::and_a : caption::and_several);
    }
    // A single item gets no number, as the caption before it already speaks of one. Three Ore
    // after "50 Gold" add the joining caption, then " 3" and " Ore".
    if (!single) line += fmt::format(" {}", items.count);
    line += " " + itemname(items.item);
}

void draw_shop_message(ShopMessage& message, bool blink) {
    if (message.frames_left <= 0) return;
    // Counted per frame drawn, so a new message shows for 10 frames.
    --message.frames_left;
    centerbox(160, 178, textwidth(message.text) + 8, 12, message.style, drawpage);
    printcentered(message.text, 160, 173, blinkcolor(Ui::Selected, blink), drawpage);
}

}  // namespace quendral
