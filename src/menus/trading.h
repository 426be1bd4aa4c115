// What buying, hiring and selling do to the game state.
#pragma once

#include "data/state/shop_stock.h"

namespace quendral {

// A shop that the party is dealing with. Its offers are known by their index.
struct Shop {
    int id = 0;  // a row of `shopstock`
    ShopDef def;
    ShopOffers offers;

    int& stock(int offer) const { return shopstock[id][offer]; }
};

// Reads the offers, and stocks those that the party has not seen before.
Shop open_shop(int id, const ShopDef& def);

bool offer_on_sale(const Shop& shop, int offer);

// Whether the party has the gold, the trade-ins, and room for the item or the hero.
bool can_buy(const ShopStuff& offer);
void buy_offer(const Shop& shop, int offer);

struct SaleTerms {
    bool refused = false;
    int price = 0;  // of one piece
};
SaleTerms sale_terms(const Shop& shop, int item);

// Whether the offer has a say in what selling the item brings.
bool deals_in(const ShopStuff& offer, int item);

// One piece from a used inventory slot.
void sell_piece(const Shop& shop, int slot);

}  // namespace quendral
