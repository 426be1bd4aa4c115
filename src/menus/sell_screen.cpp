// The sell screen: what a shop gives for each thing that the party carries.
#include <fmt/core.h>

#include "core/input/controls.h"
#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/util/text.h"
#include "core/video/font.h"
#include "data/records/general.h"
#include "data/state/inventory.h"
#include "menus/item_grid.h"
#include "menus/screen_frame.h"
#include "menus/shop_counter.h"

namespace quendral {
namespace {

// The state of one visit. `shop` is a reference and has to outlive the screen; terms and info are
// copies that refresh brings up to date, so both are old after a sale until it runs.
struct SellScreen {
    const Shop& shop;
    std::string money = load_stat_names().money;
    std::array<SaleTerms, inventory_slots> terms;
    ItemGrid grid;
    std::string info;
    ShopMessage message;
};

std::string info_line(const SellScreen& screen) {
    const InventorySlot& slot = inventory[screen.grid.cursor];
    if (!slot.used) return "";
    const auto [refused, price] = screen.terms[screen.grid.cursor];
    if (refused) return globalstring(caption::cannot_sell);

    std::string line;
    // A price of 0 adds nothing, so the first trade-in below then starts the line with its own
    // caption.
    if (price > 0) line = globalstring(caption::worth) + formatint(price) + " " + screen.money;
    for (int i = 0; i <= screen.shop.def.last_offer; ++i) {
        const ShopStuff& offer = screen.shop.offers[i];
        const auto [item, count] = offer.sold_for;
        // The loop does not stop at a match: several offers that deal in the item each add what
        // they give. A count below 1 is named as 1.
        if (deals_in(offer, slot.item) && item >= 0) {
            append_exchange(line, caption::sell_trade_for, {item, larger(count, 1)});
        }
    }
    return line.empty() ? globalstring(caption::worth_nothing) : line;
}

// A sale may change the tags that the terms for any other item depend on.
void refresh(SellScreen& screen) {
    // The terms are worked out for the whole inventory, so drawing and moving the cursor just look
    // them up.
    for (int slot = 0; slot < inventory_slots; ++slot) {
        screen.terms[slot] =
            inventory[slot].used ? sale_terms(screen.shop, inventory[slot].item) : SaleTerms{};
    }
    screen.info = info_line(screen);
}

void try_to_sell(SellScreen& screen) {
    const int slot = screen.grid.cursor;
    if (!inventory[slot].used) return;
    if (screen.terms[slot].refused) {
        playgamesound(Gen::CannotSellSound);
        return;
    }
    playgamesound(Gen::SellSound);
    // The message is put together before the sale, while the slot still holds the name of what is
    // sold.
    screen.message = {globalstring(caption::sold) + " " +
                      inventory[slot].text.substr(0, shown_name_length)};
    sell_piece(screen.shop, slot);
    refresh(screen);
}

// Answers whether the screen stays open.
bool handle_keys(SellScreen& screen) {
    // Use comes before the cursor moves, so it sells the item that was highlighted in the last
    // frame shown. Cancel is tested last, so a sale in the same frame still goes through.
    if (pressed(Control::Use)) try_to_sell(screen);
    if (move_grid_cursor(screen.grid)) screen.info = info_line(screen);
    return !pressed(Control::Cancel);
}

void set_cell_colors(const SellScreen& screen, int slot, bool blink) {
    const bool selected = slot == screen.grid.cursor;
    // A refused item has a fixed color, so it does not blink even under the cursor.
    const int refused_color = uicolors[selected ? Ui::Gold : Ui::Disabled];
    settextcolors(screen.terms[slot].refused ? refused_color : rowcolor(selected, blink),
                  selected ? uicolors[Ui::HighlightBlink] : 0);
}

void draw(SellScreen& screen, bool blink) {
    draw_grid_box();
    for (int slot = screen.grid.top; slot <= screen.grid.last_shown(); ++slot) {
        set_cell_colors(screen, slot, blink);
        print_grid_cell(screen.grid, slot, inventory[slot].text);
    }
    draw_grid_info(screen.info);
    const std::string money = fmt::format("{} {}", gold, screen.money);
    // Aligned on the right: a text 60 pixels wide starts at x 250 and ends at 310. The gold is
    // read in each frame, so a sale shows at once.
    printoutlined(money, 310 - textwidth(money), 1, uicolors[Ui::Gold], drawpage);
    draw_shop_message(screen.message, blink);
}

}  // namespace

void sell_screen(const Shop& shop) {
    ScreenFrame frame;
    SellScreen screen{shop};
    // Has to come before the first frame, because the keys and the drawing both rely on the terms.
    refresh(screen);
    enter_screen();
    run_screen(
        frame, [&] { return handle_keys(screen); }, [&] { draw(screen, frame.blink()); });
    playgamesound(Gen::CancelSound);
}

}  // namespace quendral
