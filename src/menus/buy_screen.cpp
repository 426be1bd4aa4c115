// The buy screen, which is also where heroes are hired.
#include <optional>

#include "core/input/controls.h"
#include "core/io/paths.h"
#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/util/log.h"
#include "core/util/text.h"
#include "core/video/font.h"
#include "core/video/sprite_cache.h"
#include "data/host.h"
#include "data/records/general.h"
#include "data/state/inventory.h"
#include "data/state/party.h"
#include "menus/offer_text.h"
#include "menus/screen_frame.h"
#include "menus/shop_counter.h"

namespace quendral {
namespace {

constexpr int list_rows = 15;

// The battle frames of a hero who shows off: marching, then a swing.
constexpr std::array<int, 16> show_off{1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 2, 2, 3, 3, 0};

// Of the offer under the cursor.
struct OfferDetails {
    // Rebuilt by describe whenever the cursor moves or the offers are refreshed.
    TwoLines price;
    TwoLines description;
    std::string detail;
    std::optional<Flags<int, 4>> wearers;  // equipment only
    std::optional<Sprite> hireling;
};

struct BuyScreen {
    // Only referred to, so the shop must outlive the screen.
    const Shop& shop;
    OfferKind kind;
    StatNames names = load_stat_names();
    std::array<Sprite, active_slots> party_pictures;
    std::array<bool, offers_per_shop> listed{};
    // Worked out for offers of both kinds, so it means something only where listed is true.
    std::array<bool, offers_per_shop> within_reach{};
    int cursor = none;  // none once nothing is listed
    // The offer, not the row, from which the list is drawn. It needn't be listed itself, as
    // drawing goes on to the next one that is.
    int top = 0;
    OfferDetails details;
    ShopMessage message;
};

Sprite fetch_hero_picture(int picture, int palette, std::string_view who, int number) {
    Sprite sprite = fetchsprite(SpriteType::Hero, picture, palette);
    if (!sprite.frames) logdebug("Couldn't load hero sprite: {}.pt0#{}", lumpprefix, picture);
    if (!sprite.palette) logdebug("Failed to load palette for {} (#{})", who, number);
    // Without a palette the whole sprite is dropped; missing frames are only logged.
    return sprite.palette ? sprite : Sprite{};
}

// The nearest listed offer beyond `from`, going up (-1) or down (1) the list; else none.
int listed_offer(const BuyScreen& screen, int from, int step) {
    // The search begins one step away, so the starting offer is never its own answer. To include
    // it, callers start one place before it.
    for (int offer = from + step; inrange(offer, 0, offers_per_shop - 1); offer += step) {
        if (screen.listed[offer]) return offer;
    }
    return none;
}

// The cursor must be on an offer, since it is used as an index unchecked.
void describe(BuyScreen& screen) {
    const ShopStuff& offer = screen.shop.offers[screen.cursor];
    OfferDetails& details = screen.details;
    // Assigning the whole struct also clears the wearers and the hireling of the offer described
    // before.
    details = {.price = price_lines(offer, screen.names)};
    if (screen.kind == OfferKind::Item) {
        const ItemDef item = loaditemdata(offer.id);
        details.description = description_lines(item);
        details.detail = equip_line(item, screen.names);
        // Without wearers, draw_heroes leaves out the party.
        if (item.equip_slot >= 0) details.wearers = item.wearers;
        return;
    }
    const HeroDef hero = LoadHeroDef(offer.id);
    details.detail = health_line(hero, screen.names);
    details.hireling = fetch_hero_picture(hero.battle_picture, hero.battle_palette, "hireable hero",
                                          hero.battle_palette);
    // This only puts a notice in the description; whether the hero can be hired is for can_buy to
    // say.
    if (partyactivecount() == active_slots) {
        details.description[0] = globalstring(caption::no_room_in_party);
    }
}

// A cursor that has lost its offer goes to the one above, or else to the first.
void refresh(BuyScreen& screen) {
    const Shop& shop = screen.shop;
    // Entries beyond the shop's last offer keep their initial false.
    for (int offer = 0; offer <= shop.def.last_offer; ++offer) {
        screen.listed[offer] = shop.offers[offer].kind == screen.kind && offer_on_sale(shop, offer);
        screen.within_reach[offer] = can_buy(shop.offers[offer]);
    }
    // Starting one below the cursor and going up tries the cursor's own offer first. If offer 4
    // has just sold out and 1 and 6 are listed, the search passes 4, 3 and 2 and stops at 1.
    screen.cursor = listed_offer(screen, screen.cursor + 1, -1);
    if (screen.cursor == none) screen.cursor = listed_offer(screen, none, 1);
    if (screen.cursor != none) describe(screen);
}

void move_cursor(BuyScreen& screen, int step) {
    playgamesound(Gen::CursorSound);
    const int next = listed_offer(screen, screen.cursor, step);
    // At either end of the list the cursor stays where it is.
    if (next != none) screen.cursor = next;
    // Going up, the list follows at once; going down, draw scrolls it.
    if (step < 0) screen.top = smaller(screen.top, screen.cursor);
    describe(screen);
}

void try_to_buy(BuyScreen& screen) {
    const bool hiring = screen.kind == OfferKind::Hero;
    // Bound before the purchase, so the message names the offer that was chosen even if refresh
    // moves the cursor afterwards.
    const std::string& name = screen.shop.offers[screen.cursor].name;
    if (screen.within_reach[screen.cursor]) {
        playgamesound(hiring ? Gen::HireSound : Gen::BuySound);
        buy_offer(screen.shop, screen.cursor);
        screen.message = {hiring ? name + " " + globalstring(caption::joined)
                                 : globalstring(caption::purchased) + " " + name};
    } else {
        playgamesound(Gen::CannotBuySound);
        const Caption& refusal = hiring ? caption::cannot_hire : caption::cannot_afford;
        screen.message = {globalstring(refusal) + " " + name, alert_style};
    }
    // A purchase can change what is on sale and what is within reach, so both are worked out
    // again.
    refresh(screen);
}

// Answers whether the screen stays open.
bool handle_keys(BuyScreen& screen) {
    if (pressed(Control::Up)) move_cursor(screen, -1);
    if (pressed(Control::Down)) move_cursor(screen, 1);
    if (pressed(Control::Cancel)) return false;
    if (pressed(Control::Use)) try_to_buy(screen);
    // Once the last offer is gone the screen must close, because drawing uses the cursor as an
    // index.
    return screen.cursor != none;
}

void draw_information(const BuyScreen& screen) {
    const std::string money = fmt::format("{} {}", gold, screen.names.money);
    centerbox(240, 20, textwidth(money) + 8, 12, 4, drawpage);
    printcentered(money + " ", 240, 15, uicolors[Ui::Text], drawpage);
    printcentered(screen.shop.offers[screen.cursor].name, 240, 30, uicolors[Ui::MenuText],
                  drawpage);

    int y = 40;
    const auto add_line = [&](const std::string& text, Ui color) {
        // An empty line takes no height, so the lines after it move up.
        if (text.empty()) return;
        printcentered(text, 240, y, uicolors[color], drawpage);
        y += 10;
    };
    for (const std::string& line : screen.details.description) add_line(line, Ui::Disabled);
    add_line(screen.details.detail, Ui::MenuText);
    // The stock is counted from stock::sold_out, and a difference of zero or less prints no line.
    if (const int pieces = screen.shop.stock(screen.cursor) - stock::sold_out; pieces > 0) {
        add_line(formatint(pieces) + " " + globalstring(caption::in_stock) + " ", Ui::MenuText);
    }
}

void draw_heroes(const BuyScreen& screen, int pose) {
    const OfferDetails& details = screen.details;
    if (details.hireling) {
        centerbox(240, 130, 36, 44, 4, drawpage);
        drawsprite(*details.hireling, pose, 224, 110, drawpage);
    }
    if (!details.wearers) return;
    for (int slot = 0; slot < active_slots; ++slot) {
        const int x = 170 + 36 * slot;
        // Each slot gets a box, even an empty one. Only heroes who can wear the item show off; the
        // others stand in pose 0.
        const bool suits = occupied(slot) && details.wearers->has(party[slot]);
        drawstylebox(x - 1, 128, 34, 44, suits ? 3 : 0, drawpage);
        if (occupied(slot)) {
            drawsprite(screen.party_pictures[slot], suits ? pose : 0, x, 130, drawpage);
        }
    }
}

int offer_color(const BuyScreen& screen, int offer, bool blink) {
    const bool selected = offer == screen.cursor;
    if (screen.within_reach[offer]) return rowcolor(selected, blink);
    // Out of reach, the selected offer blinks between the two colors and the others stay in the
    // disabled one.
    return uicolors[selected && !blink ? Ui::MenuText : Ui::Disabled];
}

// Answers the last offer that it had room for.
int draw_list(const BuyScreen& screen, bool blink) {
    // Starting one before the top lets the search find the top offer itself.
    int offer = screen.top - 1;
    for (int row = 0; row < list_rows; ++row) {
        const int next = listed_offer(screen, offer, 1);
        if (next == none) break;
        offer = next;
        printoutlined(screen.shop.offers[offer].name, 10, 15 + 10 * row,
                      offer_color(screen, offer, blink), drawpage);
    }
    return offer;
}

void draw_price(const TwoLines& price) {
    if (price[0].empty()) return;
    // A single line is centered at 182 in a box of 12; two lines go to 177 and 187 in a box of 22.
    const bool split = !price[1].empty();
    centerbox(160, 186, textwidth(price[0]) + 8, split ? 22 : 12, 1, drawpage);
    printcentered(price[0], 160, split ? 177 : 182, uicolors[Ui::Text], drawpage);
    printcentered(price[1], 160, 187, uicolors[Ui::Text], drawpage);
}

void draw(BuyScreen& screen, const ScreenFrame& frame) {
    centerbox(80, 94, 150, 168, 1, drawpage);
    centerbox(240, 94, 150, 168, 1, drawpage);
    draw_information(screen);
    // Each pose lasts two frames, so the 16 poses take 32 frames before they start over.
    draw_heroes(screen, show_off[(frame.count() + 1) / 2 % show_off.size()]);
    // The list catches up with the cursor by a row each frame.
    if (draw_list(screen, frame.blink()) < screen.cursor) {
        screen.top = listed_offer(screen, screen.top, 1);
    }
    draw_price(screen.details.price);
    draw_shop_message(screen.message, frame.blink());
}

void run(const Shop& shop, OfferKind kind) {
    ScreenFrame frame;
    BuyScreen screen{shop, kind};
    for (int slot = 0; slot < active_slots; ++slot) {
        screen.party_pictures[slot] = fetch_hero_picture(
            herostat[slot].battle_picture, herostat[slot].battle_palette, "hero", slot);
    }
    // This sets the cursor and its details before the first drawing. With nothing to list, the
    // function returns without entering the screen.
    refresh(screen);
    if (screen.cursor == none) return;
    enter_screen();
    run_screen(
        frame, [&] { return handle_keys(screen); }, [&] { draw(screen, frame); });
}

}  // namespace

void buy_screen(const Shop& shop, OfferKind kind) {
    run(shop, kind);
    // The sound and the reloading follow however the screen ended, even if it never opened.
    playgamesound(Gen::CancelSound);
    load_party_sprites();
}

}  // namespace quendral
