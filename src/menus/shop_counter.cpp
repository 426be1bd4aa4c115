#include "menus/shop_counter.h"

#include <fmt/core.h>

#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/util/text.h"
#include "core/video/font.h"
#include "core/video/pages.h"
#include "data/records/names.h"

namespace quendral {

void append_exchange(std::string& line, const Caption& opening, const ItemCount& items) {
    const bool single = items.count == 1;
    if (line.empty())
        line = globalstring(opening);
    else
        line += " " + globalstring(single ? caption::and_a : caption::and_several);
    if (!single) line += fmt::format(" {}", items.count);
    line += " " + itemname(items.item);
}

void draw_shop_message(ShopMessage& message, bool blink) {
    if (message.frames_left <= 0) return;
    --message.frames_left;
    draw_line_box(message.text, 160, 178, 12, message.style);
    printcentered(message.text, 160, 173, blinkcolor(Ui::Selected, blink), drawpage);
}

void draw_line_box(std::string_view text, int x, int y, int height, int style) {
    centerbox(x, y, char_width * textlength(text) + 8, height, style, drawpage);
}

}  // namespace quendral
