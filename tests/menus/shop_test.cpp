/*
 * Fills in a small game, opens it, visits its shops by tapping keys and checks the text, gold,
 * stock, tags and party that result. Definitions are set before the game is opened, and carried
 * items and party members after it, since those belong to the running game. The driver then runs
 * the screen against that running game, so a second visit finds what the first one left. The rules
 * for room, prices and line breaks are also called directly, without a screen.
 */
#include <gmock/gmock.h>

#include "core/input/controls.h"
#include "data/saves/save_file.h"
#include "data/state/inventory.h"
#include "data/state/party.h"
#include "data/state/tags.h"
#include "gamebuilder/script.h"
#include "menus/offer_text.h"
#include "menus/screens.h"
#include "menus/trading.h"
#include "support/driver.h"
#include "support/open_game.h"
#include "support/sound_listener.h"
#include "world/prepare_map.h"

namespace quendral {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum : int { sword, potion, ore, gem, helmet };

// driver is declared after open so that it is destroyed first, while the game its screen uses
// still exists. def and offers refer into game, which must therefore come before them.
struct Shops : testing::Test {
    Shops() {
        game.gen[Gen::StartGold] = 100;
        game.items[potion] = {.name = "Potion", .value = 25};
        game.items[ore] = {.name = "Ore", .value = 1};
        game.items[gem] = {.name = "Gem", .value = 80};
        game.items[helmet] = {.name = "Helmet", .equip_slot = 1, .wearers = {0}};
        game.heroes[1].name = "Mira";
        def.name = "Market";
    }

    void start() { open.emplace(game); }

    // Use this when nothing has to change between opening and entering. Otherwise set
    // def.services, call start, prepare the state and call visit.
    Driver& enter(Flags<ShopService> services) {
        def.services = services;
        start();
        return visit();
    }

    Driver& visit() {
        driver.emplace([this] { shop_screen(open->play, 0); });
        return *driver;
    }

    // For the rules alone.
    Shop counter() {
        start();
        return open_shop(0, LoadShopDef(0));
    }

    Game game;
    ShopDef& def = game.shops[0].def;
    Table<ShopStuff>& offers = game.shops[0].offers;
    std::optional<OpenGame> open;
    std::optional<Driver> driver;
};

TEST_F(Shops, TheFrontListsItsServicesInAFixedOrderAndDoesNotWrap) {
    Driver& d = enter({ShopService::Save, ShopService::Sell, ShopService::Buy});
    d.tap(Key::Up);
    EXPECT_EQ(find_text("Market"), (TextSpot{137, 86, uicolors[Ui::Text]}));
    EXPECT_TRUE(shows_selected("Buy"));
    EXPECT_EQ(find_text("Sell"), (TextSpot{145, 120, uicolors[Ui::MenuText]}));

    d.tap(Key::Down, 2);
    d.tap(Key::Enter);
    d.tap(Key::Down, 2);
    d.tap(Key::Enter);
    EXPECT_TRUE(saveslotused(1));

    d.tap(Key::Down, 2);
    EXPECT_TRUE(shows_selected("Exit"));
    d.tap(Key::Enter);
    EXPECT_TRUE(d.finished());
    EXPECT_FALSE(held(Control::Use));
}

TEST_F(Shops, TheEquipMapAndTeamRowsOpenTheirScreensAndComeBack) {
    def.services = {ShopService::Equip, ShopService::Map, ShopService::Team};
    start();
    prepare_map(open->play);
    partyaddhero(1, 1);
    additem(helmet, 1);
    Driver& d = visit();
    const auto tap = [&](std::initializer_list<Key> keys) {
        for (Key key : keys) d.tap(key);
    };
    using enum Key;

    tap({Enter});
    EXPECT_TRUE(shows("Equip Who"));
    tap({Enter, Down, Enter, Enter, Esc});
    EXPECT_EQ(equipment[0][1], helmet);

    tap({Down, Enter});
    EXPECT_FALSE(shows("Market")) << "under the map";
    tap({Esc});
    EXPECT_TRUE(shows_selected("Map"));

    // Moves hero 1 from party slot 1 to slot active_slots, the first one after the active party.
    tap({Down, Enter, Right, Enter, Up, Enter, Esc});
    EXPECT_EQ(partyfind(1), active_slots);
    EXPECT_TRUE(shows_selected("Team"));
    EXPECT_THAT(log_lines(), IsEmpty());
}

TEST_F(Shops, NothingOpensWithoutServicesOffersOrARowOfStock) {
    game.shops[100].def.services = {ShopService::Inn};
    game.shops[1].def.services = {ShopService::Hire};
    start();
    for (int shop : {0, 1, 100, -1}) {
        EXPECT_TRUE(Driver([&] { shop_screen(open->play, shop); }).finished()) << shop;
    }
    EXPECT_THAT(log_lines(),
                ElementsAre("shop_screen: invalid shop 100", "shop_screen: invalid shop -1"));
}

TEST_F(Shops, TheInnRestoresOnlyThoseWhoPay) {
    def.inn_price = 101;
    Driver& d = enter({ShopService::Inn, ShopService::Map});
    int& health = herostat[0].current[Stat::HP];
    health = 7;
    // The second Enter tries to pay 101 with 100 gold, which leaves the inn open and health at 7.
    d.tap(Key::Enter, 2);
    EXPECT_EQ(find_text("THE INN COSTS 101 Gold"), (TextSpot{73, 71, uicolors[Ui::Text]}));
    EXPECT_EQ(find_text("7/100"), (TextSpot{137, 6, uicolors[Ui::Text]}));

    gold = 101;
    // Left and Enter decline, as Esc does on the next try, so neither heals nor charges although
    // 101 gold would now do.
    d.tap(Key::Left);
    d.tap(Key::Enter);
    EXPECT_TRUE(shows("Market"));
    d.tap(Key::Enter);
    d.tap(Key::Esc);
    EXPECT_EQ(health, 7);
    EXPECT_EQ(gold, 101);

    d.tap(Key::Enter, 2);
    EXPECT_EQ(health, 100);
    EXPECT_EQ(gold, 0);
    // The shop goes on, so it fades in again itself. A lone inn closes instead and leaves the fade
    // pending in needf.
    EXPECT_TRUE(fadedin);
    EXPECT_EQ(needf, 0);
    EXPECT_FALSE(d.finished());
}

TEST_F(Shops, ALoneInnOpensAtOnceAndLeavesTheFadeInToTheMap) {
    Driver& d = enter({ShopService::Inn});
    EXPECT_TRUE(shows_selected("Pay"));
    d.tap(Key::Enter);
    EXPECT_TRUE(d.finished());
    EXPECT_FALSE(fadedin);
    EXPECT_EQ(needf, 1);
}

// Map is offered as well, so without a script the shop would go back to its list after the stay.
// Even an empty script ends it.
TEST_F(Shops, AnInnsScriptClosesTheShopWithoutAFade) {
    def.inn_script = 3;
    game.scripts[3] = plot::compile({});
    Driver& d = enter({ShopService::Inn, ShopService::Map});
    herostat[0].current[Stat::HP] = 7;
    d.tap(Key::Enter, 2);
    EXPECT_TRUE(d.finished());
    EXPECT_EQ(herostat[0].current[Stat::HP], 100);
    EXPECT_EQ(needf, 0);
}

TEST_F(Shops, BuyingTakesGoldAndStockAndClosesWhenAllIsSold) {
    game.items[potion].tags.owned = 9;
    // Only Tonic is listed at first: Gone has no stock and Nugget waits for tag 5, which buying
    // Tonic sets.
    offers.add({.name = "Gone", .id = gem, .initial_stock = 0});
    offers.add({.name = "Tonic", .id = potion, .initial_stock = 2, .buy_tag = 5, .price = 30});
    offers.add({.name = "Nugget", .id = ore, .initial_stock = 1, .appear_condition = 5});
    Driver& d = enter({ShopService::Buy});
    EXPECT_TRUE(shows("2 in stock"));
    EXPECT_EQ(find_text("30 Gold"), (TextSpot{133, 183, uicolors[Ui::Text]}));
    EXPECT_FALSE(shows("Gone"));
    EXPECT_FALSE(shows("Nugget"));

    d.tap(Key::Enter);
    EXPECT_TRUE(shows_selected("Purchased Tonic"));
    EXPECT_EQ(gold, 70);
    EXPECT_TRUE(tag.has(9));
    d.step(8);
    EXPECT_TRUE(shows("Purchased"));
    d.step();
    EXPECT_FALSE(shows("Purchased"));

    d.tap(Key::Down, 2);
    d.tap(Key::Enter);
    EXPECT_EQ(itemcount(ore), 1);
    EXPECT_TRUE(shows_selected("Tonic"));
    // The last Tonic brings gold to 100 - 30 - 30 = 40, as Nugget was free, and with nothing left
    // to list the shop closes.
    d.tap(Key::Enter);
    EXPECT_EQ(itemcount(potion), 2);
    EXPECT_EQ(gold, 40);
    EXPECT_TRUE(d.finished());
    EXPECT_TRUE(visit().finished()) << "a later visit must not restock";
}

TEST_F(Shops, TradeInsAreNeededAndTakenAndUnlimitedStockLasts) {
    offers.add({.name = "Cap",
                .id = helmet,
                .initial_stock = stock::unlimited,
                .price = 50,
                .trade_ins = {{{gem, 1}, {}, {ore, 3}}}});
    def.services = {ShopService::Buy};
    start();
    additem(gem, 2);
    additem(ore, 5);
    Driver& d = visit();
    EXPECT_TRUE(shows("50 Gold and a Gem and 3 Ore"));
    EXPECT_TRUE(shows("Equip: Head"));
    EXPECT_FALSE(shows("in stock"));

    // The first Cap takes 50 gold, 1 gem and 3 ore. The 50 gold and 1 gem left would buy another,
    // but the 2 ore do not reach 3.
    d.tap(Key::Enter, 2);
    EXPECT_TRUE(shows("Cannot Afford Cap"));
    EXPECT_THAT((std::array{gold, itemcount(helmet), itemcount(gem), itemcount(ore)}),
                ElementsAre(50, 1, 1, 2));
    EXPECT_EQ(shopstock[0][0], stock::unlimited);
}

TEST_F(Shops, AnItemThatWouldNotFitIsRefused) {
    offers.add({.name = "Tonic", .id = potion, .initial_stock = 5, .price = 10});
    def.services = {ShopService::Buy};
    start();
    additem(potion, 98);
    additem(gem, 2);
    additem(sword, inventory_slots * max_stack);
    Driver& d = visit();
    d.tap(Key::Enter, 2);
    EXPECT_TRUE(shows("Cannot Afford Tonic"));
    // shopstock holds one more than the stock: 5 was stored as 6, one sale made it 5, and the
    // refused one changed nothing.
    EXPECT_THAT((std::array{gold, itemcount(potion), shopstock[0][0]}), ElementsAre(90, 99, 5));

    // What is traded in may make the room.
    EXPECT_FALSE(can_buy({.id = ore, .trade_ins = {{{gem, 1}}}}));
    // Both gems must go, since a single one left would keep the slot.
    EXPECT_TRUE(can_buy({.id = ore, .trade_ins = {{{gem, 2}}}}));
    EXPECT_TRUE(can_buy({.id = potion, .trade_ins = {{{potion, 2}}}}));
}

TEST_F(Shops, HiringFillsTheFirstFreePlaceUntilThereIsNone) {
    game.items[sword].bonus[Stat::HP] = 6;
    offers.add({.name = "Tonic", .id = potion, .initial_stock = 5});
    offers.add({.name = "Archer",
                .kind = OfferKind::Hero,
                .id = 1,
                .initial_stock = 5,
                .price = 10,
                .hire_level = 4});
    def.services = {ShopService::Hire};
    start();
    partyaddhero(0, 1);
    partyaddhero(0, 3);
    Driver& d = visit();
    EXPECT_FALSE(shows("Tonic"));
    EXPECT_TRUE(shows("106 HP"));
    EXPECT_EQ(pixel(224, 110), Game::sprite_colors + 1);

    d.tap(Key::Enter);
    EXPECT_TRUE(shows("Archer Joined!"));
    EXPECT_EQ(heroname[2], "Mira");
    EXPECT_EQ(herostat[2].level, 4);

    d.tap(Key::Enter);
    EXPECT_TRUE(shows("Cannot Hire Archer"));
    EXPECT_TRUE(shows("No Room in Party", Ui::Disabled));
    EXPECT_EQ(partycount(0, last_party_slot), 4);
    EXPECT_EQ(gold, 90);
}

TEST_F(Shops, OnlyThoseWhoCanWearAnItemShowOff) {
    // Paints each frame in its own colour, which lets frame_of read the frame back from a pixel.
    game.pictures[SpriteType::Hero][0].paint = [](int frame, int, int) { return frame + 1; };
    offers.add({.name = "Cap", .id = helmet, .initial_stock = 1});
    def.services = {ShopService::Buy};
    start();
    partyaddhero(1, 2);
    Driver& d = visit();
    const auto frame_of = [](int slot) {
        return pixel(170 + 36 * slot, 130) - Game::sprite_colors - 1;
    };
    std::vector<int> frames;
    for (int n = 0; n < 16; ++n, d.step(2)) {
        frames.push_back(frame_of(0));
        EXPECT_EQ(frame_of(2), 0);
    }
    // Sampled every two steps: ten samples of marching, two of frame 2, two of frame 3, then the
    // round of 28 steps starts over.
    EXPECT_THAT(frames, ElementsAre(0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 2, 2, 3, 3, 0, 1));
}

TEST_F(Shops, ALongListScrollsWithTheCursor) {
    for (char letter = 'A'; letter <= 'T'; ++letter) {
        offers.add({.name = std::string("Ware ") + letter, .id = ore, .initial_stock = 1});
    }
    // B is out of stock and so not listed, which makes the 16th row below A Ware R instead of Ware
    // Q.
    offers[1].initial_stock = 0;
    Driver& d = enter({ShopService::Buy});
    d.tap(Key::Down, 16);
    d.step();
    EXPECT_TRUE(shows_selected("Ware R"));
    EXPECT_EQ(find_text("Ware D"), (TextSpot{11, 16, uicolors[Ui::MenuText]}));
    EXPECT_FALSE(shows("Ware S"));
    d.tap(Key::Up, 20);
    EXPECT_TRUE(shows_selected("Ware A"));
}

TEST_F(Shops, LongPricesAndDescriptionsAreSplit) {
    start();
    const auto price = [](const std::string& money) {
        return price_lines({.price = 5, .trade_ins = {{{gem, 1}}}}, {.money = money});
    };
    // 26 letters make 2 + 26 + 10 = 38 characters, the most that stays on one line. A 39th moves
    // the last word down.
    EXPECT_THAT(price(std::string(26, 'x')), ElementsAre(testing::SizeIs(38), ""));
    EXPECT_THAT(price(std::string(27, 'x')), ElementsAre(testing::EndsWith("and a"), "Gem"));
    EXPECT_THAT(price("abcdefghijklmnopqrstuvwxyzABCDEFGHIJ"),
                ElementsAre("5 abcdefghijklmnop", "rstuvwxyzABCDEFGHIJ and a Gem"));
    EXPECT_THAT(price_lines({.trade_ins = {{{gem, 1}}}}, {}), ElementsAre("Trade for Gem", ""));
    EXPECT_THAT(price_lines({.kind = OfferKind::Hero, .trade_ins = {{{ore, 2}}}}, {}),
                ElementsAre("Joins for 2 Ore", ""));

    const auto description = [](const char* text) {
        return description_lines({.description = text});
    };
    // 17 characters stay whole, while 18 are broken at the last space. A hyphen may also end the
    // first line, and stays on it.
    EXPECT_THAT(description("Heals a small cut"), ElementsAre("Heals a small cut", ""));
    EXPECT_THAT(description("Heals a small cuts"), ElementsAre("Heals a small", "cuts"));
    EXPECT_THAT(description("Finest and double-edged"), ElementsAre("Finest and double-", "edged"));
    EXPECT_THAT(description("-Incomprehensibilities"), ElementsAre("-Incomprehensibili", ""));
}

TEST_F(Shops, TheTermsOfASaleComeFromTheItemAndTheOffers) {
    game.items[helmet].consumption = Consumption::CannotPartWith;
    // While tag 7 is off both gem offers apply and the later one's 9 wins. Once it is on, the
    // second offer's unmet condition refuses gems, though the first has none.
    offers.add({.id = gem, .sell_price = 7});
    offers.add({.id = gem, .sell_condition = -7, .sell_price = 9});
    offers.add({.id = sword, .sell_kind = SellKind::Refused});
    // A hero offer that shares the potion's id: its 500 is not used as the potion's price, yet its
    // unmet condition refuses the potion.
    offers.add({.kind = OfferKind::Hero, .id = potion, .sell_condition = -7, .sell_price = 500});
    const Shop shop = counter();
    const auto worth = [&](int item) {
        const SaleTerms terms = sale_terms(shop, item);
        // A refusal must stay apart from a worth of 0, which ore has.
        return terms.refused ? none : terms.price;
    };
    const auto all = [&] {
        return std::array{worth(sword), worth(potion), worth(ore), worth(gem), worth(helmet)};
    };
    // With no price from an item offer, half the value counts, rounded down: 25 gives 12 and 1
    // gives 0.
    EXPECT_THAT(all(), ElementsAre(none, 12, 0, 9, none));
    tag.set(7);
    EXPECT_THAT(all(), ElementsAre(none, none, 0, none, none));
}

TEST_F(Shops, SellingRestocksEveryOfferOfTheItemByItsKind) {
    offers.add({.id = gem, .initial_stock = 0, .sell_kind = SellKind::Restocks});
    offers.add({.id = gem, .initial_stock = -1, .sell_kind = SellKind::Restocks});
    offers.add({.id = gem, .initial_stock = 3, .sell_kind = SellKind::MakesUnlimited});
    offers.add({.id = gem, .initial_stock = 3, .sell_price = 20});
    offers.add({.id = ore, .initial_stock = 3, .sell_kind = SellKind::Restocks});
    const Shop shop = counter();
    additem(gem, 1);
    gold = max_gold - 5;
    sell_piece(shop, 0);
    // Stored counts are one above the stock, and -1 is unlimited. The first offer goes from 0 to
    // 1, stored as 2, the third becomes unlimited, and the fourth, with no restocking kind, keeps
    // its 3, stored as 4.
    EXPECT_THAT(std::vector(shopstock[0].begin(), shopstock[0].begin() + 6),
                ElementsAre(2, -1, -1, 4, 4, stock::unset));
    EXPECT_EQ(gold, max_gold);
}

TEST_F(Shops, SellingPaysTradesAndUpdatesWhatElseMayBeSold) {
    game.items[gem].tags.in_inventory = 9;
    // Selling a gem turns on tag 7, without which potions cannot be sold. It names no gold price,
    // so a gem brings ore alone.
    offers.add({.id = gem, .sell_tag = 7, .sold_for = {ore, 2}});
    offers.add({.id = potion, .sell_condition = 7, .sell_price = 15, .sold_for = {ore, 1}});
    def.services = {ShopService::Sell};
    start();
    additem(potion, 2);
    additem(gem, 1);
    tag.set(9);
    Driver& d = visit();
    d.tap(Key::Enter);
    EXPECT_TRUE(shows("CANNOT SELL"));
    EXPECT_EQ(find_text("Potion"), (TextSpot{20, 12, uicolors[Ui::Gold]}));

    d.tap(Key::Right);
    EXPECT_TRUE(shows("Trade for 2 Ore"));
    d.tap(Key::Enter, 2);
    EXPECT_TRUE(shows_selected("Sold Gem"));
    EXPECT_FALSE(tag.has(9));
    d.step(10);
    EXPECT_FALSE(shows("Trade for"));
    d.tap(Key::Right);
    EXPECT_TRUE(shows("Worth Nothing"));

    // The ore lies in slot 2, the end of the first row of three, so Right wraps round to the
    // potions in slot 0.
    d.tap(Key::Right);
    EXPECT_TRUE(shows("Worth 15 Gold and a Ore"));
    d.tap(Key::Enter);
    EXPECT_EQ(find_text("115 Gold"), (TextSpot{247, 2, uicolors[Ui::Gold]}));
    EXPECT_THAT((std::array{itemcount(potion), itemcount(gem), itemcount(ore)}),
                ElementsAre(1, 0, 3));
    d.tap(Key::Esc);
    EXPECT_TRUE(d.finished());
}

TEST_F(Shops, TheSellGridReachesItsLastSlotAndStopsThere) {
    def.services = {ShopService::Sell};
    start();
    inventory[135] = {.used = true, .item = ore, .count = 1};
    inventory.back() = {.used = true, .item = gem, .count = 1};
    // The slots above were written directly, so their texts must be refreshed by hand.
    refreshinventorytext();
    Driver& d = visit();
    // Up stays in the top row and Left wraps to the third column, where 70 Downs are more than
    // enough to reach the last slot.
    d.tap(Key::Up);
    d.tap(Key::Left);
    d.tap(Key::Down, 70);
    EXPECT_EQ(find_text("Ore"), (TextSpot{20, 12, uicolors[Ui::MenuText]}));
    d.tap(Key::Enter);
    EXPECT_EQ(gold, 140);
}

TEST_F(Shops, EachDealHasItsSound) {
    // Made before the game is opened, so that the sound of entering the shop is heard too.
    const SoundListener ear(game, {Gen::AcceptSound, Gen::CancelSound, Gen::CursorSound,
                                   Gen::BuySound, Gen::CannotBuySound, Gen::SellSound});
    offers.add({.id = gem, .initial_stock = 5, .price = 60});
    Driver& d = enter({ShopService::Buy, ShopService::Sell});
    EXPECT_THAT(ear.heard(), ElementsAre(Gen::AcceptSound));
    // The first Up cannot move yet still sounds. One gem at 60 leaves 40 gold, too little for a
    // second, and that gem is what is sold at the end.
    const std::pair<Key, Gen> steps[] = {
        {Key::Up, Gen::CursorSound},    {Key::Enter, Gen::AcceptSound},
        {Key::Enter, Gen::BuySound},    {Key::Enter, Gen::CannotBuySound},
        {Key::Esc, Gen::CancelSound},   {Key::Down, Gen::CursorSound},
        {Key::Enter, Gen::AcceptSound}, {Key::Enter, Gen::SellSound}};
    for (const auto& [key, sound] : steps) {
        d.tap(key);
        EXPECT_THAT(ear.heard(), ElementsAre(sound));
    }
    // In the sell grid a move that goes nowhere is silent, unlike on the front list.
    d.tap(Key::Up);
    EXPECT_THAT(ear.heard(), IsEmpty());
}

}  // namespace
}  // namespace quendral
