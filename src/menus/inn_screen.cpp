// The inn's prompt: the party's health, the price of a night, and whether to pay it.
#include "core/input/controls.h"
#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/util/text.h"
#include "core/video/draw.h"
#include "core/video/font.h"
#include "core/video/palette.h"
#include "data/records/general.h"
#include "data/records/global_strings.h"
#include "data/state/inventory.h"
#include "data/state/party.h"
#include "menus/hero_row.h"
#include "menus/screen_frame.h"
#include "menus/screens.h"

namespace quendral {
namespace {

// Pending keeps the prompt open. Of the two that close it, only Paid makes inn_screen answer true.
enum class Answer { Pending, Paid, Declined };

struct InnPrompt {
    int price = 0;
    std::string money = load_stat_names().money;
    bool on_pay = true;
};

Answer handle_keys(InnPrompt& inn) {
    if (pressed(Control::Cancel)) {
        playgamesound(Gen::CancelSound);
        return Answer::Declined;
    }
    // There are just two rows, so any direction means the other one. This comes before Use, which
    // therefore acts on the row just moved to.
    if (pressed(Control::Up) || pressed(Control::Down) || pressed(Control::Left) ||
        pressed(Control::Right)) {
        playgamesound(Gen::CursorSound);
        inn.on_pay = !inn.on_pay;
    }
    if (!pressed(Control::Use)) return Answer::Pending;
    // Too little gold falls through to the cancel sound and stays Pending: at a price of 50 with
    // 30 gold, the prompt remains and nothing is taken.
    if (inn.on_pay && gold >= inn.price) {
        // Widened before the minus sign, so that negating cannot overflow an int.
        changegold(-static_cast<long long>(inn.price));
        playgamesound(Gen::AcceptSound);
        return Answer::Paid;
    }
    playgamesound(Gen::CancelSound);
    return inn.on_pay ? Answer::Pending : Answer::Declined;
}

void draw_party_health() {
    // Ten pixels for each active hero plus 4: three heroes give a height of 34, with their rows at
    // 5, 15 and 25.
    drawstylebox(0, 3, 218, 10 * partyactivecount() + 4, 0, drawpage);
    int y = 5;
    for (int slot = 0; slot < active_slots; ++slot) {
        // y advances only for occupied slots, which leaves no gaps and keeps the rows in step with
        // the box height.
        if (!occupied(slot)) continue;
        const std::string& name = heroname[slot];
        // Names end at x 128 and fractions begin at 136, so the two columns meet whatever the
        // length of a name.
        printoutlined(name, 128 - textwidth(name), y, uicolors[Ui::Text], drawpage);
        printoutlined(stat_fraction(slot, Stat::HP), 136, y, uicolors[Ui::Text], drawpage);
        y += 10;
    }
}

void draw(const InnPrompt& inn, bool blink) {
    const auto sum = [&](const Caption& lead, int amount) {
        return globalstring(lead) + formatint(amount) + " " + inn.money;
    };
    draw_party_health();
    centercheckeredbox(160, 90, 200, 60, 1, drawpage);
    fillrect(130, 92, 60, 22, uicolors[Ui::Highlight], drawpage);
    print_label(sum(caption::inn_costs, inn.price), 160, 70);
    print_label(sum(caption::you_have, gold), 160, 80);
    print_label(globalstring(caption::pay), 160, 94, rowcolor(inn.on_pay, blink));
    print_label(globalstring(caption::inn_cancel), 160, 102, rowcolor(!inn.on_pay, blink));
}

}  // namespace

bool inn_screen(int price, int background) {
    InnPrompt inn{price};
    ScreenFrame frame(background, {.fade = FadeIn::WhenDue});
    Answer answer = Answer::Pending;
    enter_screen();
    run_screen(
        frame,
        [&] {
            // Kept outside the callback, because the callback can only say whether to stay open,
            // not whether the night was paid for.
            answer = handle_keys(inn);
            return answer == Answer::Pending;
        },
        [&] { draw(inn, frame.blink()); });
    return answer == Answer::Paid;
}

void fade_to_night() {
    fadeout(0, 0, 80);
    needf = 1;
}

}  // namespace quendral
