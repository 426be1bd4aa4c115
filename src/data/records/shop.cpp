/*
 * Maps shop and offer records to their structs and loads them from the game's lumps. Each struct
 * has one field function that fixes where its fields lie, and decode and encode both run it, so a
 * change of layout is made once for both. LoadShopDef gives the shop itself, and read_shop_stuff
 * the full table of its offers.
 */
#include "data/records/shop.h"

#include "core/host.h"
#include "core/io/paths.h"
#include "core/util/log.h"
#include "data/records/codec.h"
#include "data/records/lump_io.h"

namespace quendral {
namespace {

void shop_fields(Codec codec, ShopDef& shop) {
    // The length word and 15 letters fill words 0 to 15, so the next field starts at 16.
    codec.word_text(0, shop.name, 15);
    codec.number(16, shop.last_offer);
    codec.bits(17, shop.services.words);
    codec.number(18, shop.inn_price);
    codec.number(19, shop.inn_script);
}

void offer_fields(Codec codec, ShopStuff& offer) {
    const auto items = [&](int item_word, int count_word, ItemCount& value) {
        codec.id(item_word, value.item);
        codec.number(count_word, value.count, -1);
    };
    codec.word_text(0, offer.name, 16);
    codec.number(17, offer.kind);
    codec.number(18, offer.id);
    codec.number(19, offer.initial_stock);
    codec.number(20, offer.appear_condition);
    codec.number(21, offer.sell_condition);
    codec.number(22, offer.buy_tag);
    codec.number(23, offer.sell_tag);
    codec.number(24, offer.price);
    items(25, 30, offer.trade_ins[0]);
    // Word 26 has two meanings, so the kind in word 17 must be decoded before this test.
    if (offer.kind == OfferKind::Hero) {
        codec.number(26, offer.hire_level);
    } else {
        codec.number(26, offer.sell_kind);
    }
    codec.number(27, offer.sell_price);
    items(28, 29, offer.sold_for);
    items(31, 32, offer.trade_ins[1]);
    items(33, 34, offer.trade_ins[2]);
    items(35, 36, offer.trade_ins[3]);
}

}  // namespace

void decode(ConstWords words, ShopDef& shop) {
    decodefields(shop_fields, words, shop);
}

void encode(const ShopDef& shop, Words words) {
    encodefields(shop_fields, shop, words);
}

void decode(ConstWords words, ShopStuff& offer) {
    decodefields(offer_fields, words, offer);
}

void encode(const ShopStuff& offer, Words words) {
    encodefields(offer_fields, offer, words);
}

ShopDef LoadShopDef(int shop) {
    auto def = decoded<ShopDef>(readrecord(lumpfile(".sho"), 2 * shop_words, shop));
    // The lower bound of none lets a shop have no offers; a stored 60 comes back as 49.
    if (!checkrange(def.last_offer, none, offers_per_shop - 1, "LoadShopDef", "last offer")) {
        def.last_offer = clampint(def.last_offer, none, offers_per_shop - 1);
    }
    return def;
}

ShopOffers read_shop_stuff(int shop) {
    const int size = recsize(RecordKind::ShopOffer);
    const std::vector<int> words = readrecord(lumpfile(".stf"), offers_per_shop * size, shop);
    // The stride follows the size in use: at 84 bytes an offer has 42 words, and offer 2 starts at
    // word 84.
    const std::size_t stored_words = size / 2;
    ShopOffers offers;
    // Fills the whole table, whatever the shop's last_offer says.
    for (std::size_t i = 0; i < offers.size(); ++i) {
        decode(ConstWords(words).subspan(i * stored_words, stored_words), offers[i]);
    }
    return offers;
}

}  // namespace quendral
