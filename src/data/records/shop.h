// Shops and their offers as the game defines them.
#pragma once

#include <array>
#include <string>

#include "core/io/words.h"
#include "core/util/enum_array.h"
#include "data/records/attack.h"

namespace quendral {

constexpr int max_shops = 100;
constexpr int offers_per_shop = 50;

enum class ShopService { Buy, Sell, Hire, Inn, Equip, Save, Map, Team };

struct ShopDef {
    std::string name;
    int last_offer = 0;
    Flags<ShopService> services;
    int inn_price = 0;
    int inn_script = 0;  // 0 or less: none
};

enum class OfferKind { Item, Hero };

// What selling an item to the shop does.
enum class SellKind { Plain, MakesUnlimited, Restocks, Refused };

struct ShopStuff {
    std::string name;
    OfferKind kind = OfferKind::Item;
    int id = 0;             // of the item or hero
    int initial_stock = 0;  // -1: unlimited
    int appear_condition = 0;
    int sell_condition = 0;
    int buy_tag = 0;
    int sell_tag = 0;
    int price = 0;
    std::array<ItemCount, 4> trade_ins;
    SellKind sell_kind = SellKind::Plain;  // items only
    int hire_level = 0;                    // heroes only; below 0: the hero's own
    int sell_price = 0;
    ItemCount sold_for;  // given in exchange
};
using ShopOffers = std::array<ShopStuff, offers_per_shop>;

constexpr int shop_words = 20;
constexpr int offer_words = 42;
void decode(ConstWords words, ShopDef& shop);
void encode(const ShopDef& shop, Words words);
void decode(ConstWords words, ShopStuff& offer);
void encode(const ShopStuff& offer, Words words);

// The last offer comes back within the shop's table.
ShopDef LoadShopDef(int shop);
ShopOffers read_shop_stuff(int shop);

}  // namespace quendral
