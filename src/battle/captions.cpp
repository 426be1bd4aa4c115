/*
 * Keeps one battle caption and one rising text per fighter. Setting either just stores the text
 * and its tick count; the draw functions do the counting down, one tick per call.
 */
#include "battle/captions.h"

#include <utility>

#include <fmt/format.h>

#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/video/pages.h"

namespace quendral {

void set_battle_caption(std::string text, int ticks, int delay) {
    bcaption = std::move(text);
    bcaptionticks = ticks;
    bcaptiondelay = delay;
}

void draw_battle_caption() {
    if (bcaptionticks < 1) return;
    --bcaptionticks;
    // With 10 ticks and a delay of 3, the first three calls draw nothing and the next seven draw
    // the caption.
    if (bcaptiondelay >= 1) {
        --bcaptiondelay;
        return;
    }
    centerbox(160, 186, 310, 14, 1, drawpage);
    printcentered(bcaption, 160, 182, uicolors[Ui::Text], drawpage);
}

void show_number(int slot, std::string text, BattleState& battle) {
    DamageNumber& number = battle.fighters[slot].number;
    number.text = std::move(text);
    number.at = battle.sprites[slot].center();
    number.ticks = 7;
}

std::string amount_text(int amount, bool gain) {
    return fmt::format("{}{}", gain ? "+" : "", magnitude(amount));
}

void draw_damage_numbers(BattleState& battle) {
    for (Fighter& fighter : battle.fighters) {
        DamageNumber& number = fighter.number;
        if (number.ticks < 1) continue;
        printlabel(number.text, number.at.x, number.at.y, number.color, drawpage);
        number.at.y -= 2;
        // The colour is reset when a number runs out, so show_number on one still rising keeps its
        // colour.
        if (--number.ticks == 0) number.color = DamageNumber::plain_color;
    }
}

}  // namespace quendral
