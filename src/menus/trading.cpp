/*
 * Works out what a shop offers and carries out its deals on gold, items, party, stock and tags.
 * open_shop gives unset stock its starting value, which the other functions rely on. buy_offer and
 * sell_piece don't check whether a deal is allowed, so offer_on_sale, can_buy and sale_terms have
 * to be asked first.
 */
#include "menus/trading.h"

#include <algorithm>

#include "data/state/auto_tags.h"
#include "data/state/inventory.h"
#include "data/state/party.h"
#include "data/state/tags.h"

namespace quendral {
namespace {

void init_shop_stock(const Shop& shop) {
    for (int offer = 0; offer <= shop.def.last_offer; ++offer) {
        // Stock that already has a value is kept, so opening the shop again doesn't refill it.
        if (shop.stock(offer) != stock::unset) continue;
        const int pieces = shop.offers[offer].initial_stock;
        // Counted stock is stored as an offset from `sold_out`: three pieces become `sold_out +
        // 3`. Negative values are markers and are stored unchanged.
        shop.stock(offer) = pieces < 0 ? pieces : stock::sold_out + pieces;
    }
}

bool can_pay(const ShopStuff& offer) {
    return gold >= offer.price && std::ranges::all_of(offer.trade_ins, [](const ItemCount& trade) {
               return trade.item < 0 || itemcount(trade.item) >= trade.count;
           });
}

// Whether handing over the trade-in leaves a place for a piece of `item`.
bool makes_room(const ItemCount& trade, int item) {
    const auto* first_stack = std::ranges::find_if(
        inventory, [&](const InventorySlot& slot) { return slot.used && slot.item == trade.item; });
    if (first_stack == inventory.end() || trade.count <= 0) return false;
    // Handing over pieces of the same item frees room in its own stack. For another item the whole
    // stack has to go: a stack of 3 frees its slot for a trade of 3, but not for one of 2.
    return trade.item == item || first_stack->count <= trade.count;
}

bool has_room_for(const ShopStuff& offer) {
    if (offer.kind == OfferKind::Hero) return partyactivecount() < active_slots;
    const auto takes_a_piece = [&](const InventorySlot& slot) {
        return !slot.used || (slot.item == offer.id && slot.count < max_stack);
    };
    return std::ranges::any_of(inventory, takes_a_piece) ||
           std::ranges::any_of(offer.trade_ins,
                               [&](const ItemCount& trade) { return makes_room(trade, offer.id); });
}

void restock(int& entry, SellKind kind) {
    if (kind == SellKind::MakesUnlimited) entry = stock::unlimited;
    // A sold-out offer comes back with one piece. Values below `sold_out` aren't counts and must
    // not be raised.
    if (kind == SellKind::Restocks && entry >= stock::sold_out) ++entry;
}

}  // namespace

Shop open_shop(int id, const ShopDef& def) {
    Shop shop{id, def, read_shop_stuff(id)};
    init_shop_stock(shop);
    return shop;
}

bool offer_on_sale(const Shop& shop, int offer) {
    return shop.stock(offer) != stock::sold_out &&
           tagcondition(shop.offers[offer].appear_condition, true);
}

bool can_buy(const ShopStuff& offer) {
    return offer.id >= 0 && can_pay(offer) && has_room_for(offer);
}

void buy_offer(const Shop& shop, int offer) {
    const ShopStuff& bought = shop.offers[offer];
    // Only counted stock goes down; unlimited stock stays as it is.
    if (shop.stock(offer) > stock::sold_out) --shop.stock(offer);
    changetag(bought.buy_tag);
    changegold(-bought.price);
    // Trade-ins leave before the purchase arrives, because has_room_for may have counted on the
    // slot they free.
    for (const ItemCount& trade : bought.trade_ins) {
        if (trade.item >= 0) removeitem(trade.item, trade.count);
    }
    if (bought.kind == OfferKind::Hero) {
        partyaddhero(bought.id, partyfindempty(0, last_active_slot), bought.hire_level);
    } else {
        additem(bought.id, 1);
    }
    setautotags();
}

bool deals_in(const ShopStuff& offer, int item) {
    return offer.kind == OfferKind::Item && offer.id == item;
}

// Starts from half the item's value, rounded down, so 25 gives 12. Offers for the item then
// replace the price, the last one winning, while a single refusal is enough to block the sale.
SaleTerms sale_terms(const Shop& shop, int item) {
    const ItemDef def = loaditemdata(item);
    SaleTerms terms{def.consumption == Consumption::CannotPartWith, floordiv(def.value, 2)};
    for (int i = 0; i <= shop.def.last_offer; ++i) {
        const ShopStuff& offer = shop.offers[i];
        // The condition counts even on the offer of a hero who has the item's number.
        if (offer.id == item && !tagcondition(offer.sell_condition, true)) terms.refused = true;
        if (!deals_in(offer, item)) continue;
        terms.price = offer.sell_price;
        if (offer.sell_kind == SellKind::Refused) terms.refused = true;
    }
    return terms;
}

void sell_piece(const Shop& shop, int slot) {
    // Noted first, because taking the piece at the end may empty the slot.
    const int item = inventory[slot].item;
    changegold(sale_terms(shop, item).price);
    for (int i = 0; i <= shop.def.last_offer; ++i) {
        const ShopStuff& offer = shop.offers[i];
        if (!deals_in(offer, item)) continue;
        changetag(offer.sell_tag);
        if (offer.sold_for.item >= 0) additem(offer.sold_for.item, offer.sold_for.count);
        // Each offer for this item is updated, not just the first.
        restock(shop.stock(i), offer.sell_kind);
    }
    takefromslot(slot);
    setitemtags();
}

}  // namespace quendral
