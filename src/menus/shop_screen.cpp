// A shop's front: the list of its services.
#include <vector>

#include "core/input/controls.h"
#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/util/log.h"
#include "core/video/font.h"
#include "data/records/general.h"
#include "data/state/party.h"
#include "menus/screen_frame.h"
#include "menus/screens.h"
#include "menus/shop_counter.h"
#include "script/start.h"
#include "world/minimap.h"

namespace quendral {
namespace {

constexpr int service_count = 8;
// Looked up by service, so the captions have to stand in the order of the enumerators.
constexpr EnumArray<ShopService, Caption, service_count> service_captions{
    {caption::buy, caption::sell, caption::hire, caption::inn, caption::equip, caption::save,
     caption::map, caption::team}};

// `services` and `rows` run in parallel, with one more row for the way out. With three services,
// rows 0 to 2 serve and row 3 leaves.
struct ShopFront {
    int id = 0;
    ShopDef def;
    std::vector<ShopService> services;
    std::vector<std::string> rows;  // the services, then the way out
    int cursor = 0;

    int exit_row() const { return static_cast<int>(services.size()); }
};

ShopFront shop_front(int id) {
    ShopFront shop{id, LoadShopDef(id)};
    for (ShopService service : enumerators<ShopService, service_count>()) {
        // Services that the shop lacks are left out, so a row number is not a ShopService value;
        // serve translates it through `services`.
        if (!shop.def.services.has(service)) continue;
        shop.services.push_back(service);
        shop.rows.push_back(globalstring(service_captions[service]));
    }
    shop.rows.push_back(globalstring(caption::shop_exit));
    return shop;
}

// This and the next two answer whether the shop stays open. It closes to let an inn's script run.
bool offer_a_night(const ShopDef& def, int background) {
    // A night that was not paid for changes nothing and leads back to the list.
    if (!inn_screen(def.inn_price, background)) return true;
    restoreparty();
    // The script takes the place of the fade to night. If it starts, the shop closes; if not, the
    // shop stays open.
    if (def.inn_script > 0) return !trigger_script(def.inn_script, "inn");
    fade_to_night();
    return true;
}

bool serve(const PlayState& play, const ShopFront& shop, int background) {
    // The cursor must be on a service here. handle_keys deals with the exit row first, which would
    // lie one past the end of `services`.
    switch (shop.services[shop.cursor]) {
        case ShopService::Buy: buy_screen(open_shop(shop.id, shop.def), OfferKind::Item); break;
        case ShopService::Hire: buy_screen(open_shop(shop.id, shop.def), OfferKind::Hero); break;
        case ShopService::Sell: sell_screen(open_shop(shop.id, shop.def)); break;
        case ShopService::Inn: return offer_a_night(shop.def, background);
        case ShopService::Equip:
            // A lone hero is taken without asking. A cancelled choice is negative and leads back
            // to the list.
            if (const int slot = choose_hero(globalstring(caption::equip_who), false); slot >= 0) {
                equip_screen(slot);
            }
            break;
        case ShopService::Save: save_screen(play); break;
        case ShopService::Map: show_minimap(); break;
        case ShopService::Team: team_screen(true); break;
    }
    return true;
}

bool handle_keys(const PlayState& play, ShopFront& shop, int background) {
    const auto move_cursor = [&](int step) {
        shop.cursor = clampint(shop.cursor + step, 0, shop.exit_row());
        playgamesound(Gen::CursorSound);
    };
    if (pressed(Control::Up)) move_cursor(-1);
    if (pressed(Control::Down)) move_cursor(1);

    // A lone service needs no menu.
    const bool lone_service = shop.services.size() == 1;
    const bool chosen = lone_service || pressed(Control::Use);
    // With a lone service `chosen` holds from the first frame on, so the exit row has to be told
    // apart before serve is called.
    if (pressed(Control::Cancel) || (chosen && shop.cursor == shop.exit_row())) {
        playgamesound(Gen::CancelSound);
        return false;
    }
    // The order matters: serve has to run before the test for a lone service, which then closes
    // the shop. As run_screen draws after the keys, the list does not appear in between.
    return !chosen || (serve(play, shop, background) && !lone_service);
}

void draw(const ShopFront& shop, bool blink) {
    // With three services the box is 50 high and centered at 129, so it reaches from 104 to 154
    // around rows at 109, 119, 129 and 139. The top edge stays at 104 for longer lists.
    const int height = 10 * shop.exit_row() + 20;
    centerbox(160, height / 2 + 104, 96, height, 1, drawpage);
    centerbox(160, 90, textwidth(shop.def.name) + 8, 16, 1, drawpage);
    printcentered(shop.def.name, 160, 85, uicolors[Ui::Text], drawpage);
    for (int row = 0; row <= shop.exit_row(); ++row) {
        printcentered(shop.rows[row], 160, 109 + 10 * row, rowcolor(row == shop.cursor, blink),
                      drawpage);
    }
}

}  // namespace

void shop_screen(PlayState& play, int shop) {
    if (!checkindex(shop, shopstock, "shop_screen", "shop")) return;
    ShopFront front = shop_front(shop);
    // A shop without services returns before the opening sound, as its list would hold just the
    // way out.
    if (front.services.empty()) return;

    // This rule also carries out the fade-in that fade_to_night asks for, once the list is shown
    // again.
    ScreenFrame frame({.fade = FadeIn::WhenDue});
    enter_screen();
    run_screen(
        frame, [&] { return handle_keys(play, front, frame.background()); },
        [&] { draw(front, frame.blink()); });
    clear_use_and_cancel();
}

}  // namespace quendral
