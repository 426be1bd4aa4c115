// The items, and the shops that trade in them.
#include "sample/art/art.h"
#include "sample/contents.h"
#include "sample/ids.h"
#include "sample/stats.h"

namespace quendral::sample {
namespace {

constexpr int head_slot = 1;
constexpr int body_slot = 2;
constexpr int unlimited = -1;

// Takes the item by value and fills in what weapons have in common, over anything the caller put
// in those fields. `number` is both the item's record and its weapon picture, so the two must be
// numbered alike. Only the one wielder can equip it.
void add_weapon(Game& game, int number, ItemDef weapon, int wielder, Stats bonus) {
    weapon.equip_slot = weapon_slot;
    weapon.weapon_picture = number;
    weapon.weapon_palette = default_palette;
    weapon.bonus = bonus.row();
    weapon.wearers = {wielder};
    weapon.handle = {striking_grip, raised_grip};
    game.items[number] = weapon;
}

// Unlike a weapon, armour can be worn by both heroes, so a new hero who should wear it must be
// added to this list.
void add_armour(Game& game, int number, ItemDef armour, int slot, Stats bonus) {
    armour.equip_slot = slot;
    armour.bonus = bonus.row();
    armour.wearers = {hero::Wren, hero::Odo};
    game.items[number] = armour;
}

// One attack record does the work both in battle and on the map, so a change to that attack
// changes both uses.
void add_potion(Game& game, int number, ItemDef potion, int effect) {
    potion.battle_attack = effect;
    potion.field_attack = effect;
    potion.consumption = Consumption::UsedUp;
    game.items[number] = potion;
}

void add_store(Game& game) {
    Game::Shop& store = game.shops[shop::Store];
    store.def = {.name = "Tallow's Store",
                 .services = {ShopService::Buy, ShopService::Sell, ShopService::Equip}};
    // Names and prices are copied from the item records, so `add_items` must have run before this.
    // A later change to an item doesn't reach the offer.
    for (const int ware : {item::Sword, item::Vest, item::Tonic, item::Dew}) {
        // There is one Sword to buy, while the other wares never run out. The store buys at half
        // price in whole coins: 25 for the Sword, 15 for the Vest, 4 for a Tonic and 6 for a Dew.
        store.offers.add({.name = game.items[ware].name,
                          .id = ware,
                          .initial_stock = ware == item::Sword ? 1 : unlimited,
                          .price = game.items[ware].value,
                          .sell_price = game.items[ware].value / 2});
    }
}

}  // namespace

void add_items(Game& game) {
    add_weapon(
        game, item::Knife,
        {.name = "Knife", .description = "For trimming wicks", .weapon_attack = attack::Slash},
        hero::Wren, {.attack = 2});
    add_weapon(game, item::Sword,
               {.name = "Sword",
                .description = "For trimming monsters",
                .value = 50,
                .weapon_attack = attack::Slash},
               hero::Wren, {.attack = 9});
    add_weapon(game, item::Staff,
               {.name = "Staff", .description = "Also stirs soup", .weapon_attack = attack::Whack},
               hero::Odo, {.attack = 3, .magic = 2});
    // The bare values are the name, the description and the value, in the order in which `ItemDef`
    // declares them.
    add_armour(game, item::Vest, {"Vest", "Stout leather", 30}, body_slot, {.defense = 5});
    add_armour(game, item::Charm, {"Charm", "A crystal that wards off spells", 40}, head_slot,
               {.magic = 3, .magic_defense = 6});
    add_potion(game, item::Tonic, {"Tonic", "Restores 50 HP", 8}, attack::Tonic);
    add_potion(game, item::Dew, {"Dew", "Restores 15 MP", 12}, attack::Dew);
    game.items[item::Oar] = {.name = "Oar",
                             .description = "The ferryman wants it back",
                             .consumption = Consumption::CannotPartWith};
}

void add_shops(Game& game) {
    add_store(game);
    game.shops[shop::Inn].def = {.name = "Wick and Kettle",
                                 .services = {ShopService::Inn, ShopService::Save},
                                 .inn_price = 5};
    game.shops[shop::Odo].def = {.name = "Odo", .services = {ShopService::Hire}};
    // The kind makes `id` a hero's number here, not an item's. With one in stock, Odo can be hired
    // once.
    game.shops[shop::Odo].offers.add({.name = "Odo",
                                      .kind = OfferKind::Hero,
                                      .id = hero::Odo,
                                      .initial_stock = 1,
                                      .price = 25,
                                      .hire_level = 1});
}

}  // namespace quendral::sample
