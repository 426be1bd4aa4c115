/*
 * Turns repeated Cancel presses into a running attempt and, with luck, an escape. run_counter
 * gathers the presses: up to the threshold nothing shows, and beyond it the heroes run on the spot
 * while each tick rolls for success. A success, or an attack that flees at once, starts
 * escape_counter, which advance_escape then moves to its end. One living inescapable enemy is
 * enough to refuse both ways.
 */
#include "battle/running_away.h"

#include <algorithm>

#include "battle/headcount.h"
#include "core/input/controls.h"
#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/util/random.h"
#include "core/video/pages.h"
#include "data/records/general.h"

namespace quendral {

namespace {

// The count of key repeats beyond which the heroes turn to run.
constexpr int presses_to_run = 4;

void refuse(BattleState& battle) {
    battle.run_refused_ticks = 10;
}

void give_up_running(BattleState& battle) {
    battle.run_counter = 0;
    for (int slot : hero_slots) battle.sprites[slot].walking = battle.sprites[slot].flip = false;
}

void run_on_the_spot(BattleState& battle) {
    for (int slot : hero_slots) {
        if (battle.alive(slot)) battle.sprites[slot].flip = true;
        battle.sprites[slot].walking = true;
        AttackQueue& queue = battle.queue(slot);
        queue.attack = none;
        queue.ready = false;
        // Running drains the meter by twice the hero's Speed each tick, but not below 0.
        queue.meter = larger(0, queue.meter - 2 * battle.stats(slot).current[Stat::Speed]);
    }
}

void roll_for_escape(BattleState& battle) {
    int odds = 400;
    for (int slot : enemy_slots) odds += battle.stats(slot).current[Stat::Speed];
    // The chance grows with the presses: against enemies with a total Speed of 100, a counter of
    // 10 gives 10 in 500.
    if (rnd() * odds >= battle.run_counter) return;
    battle.escape_counter = 1;
    // Back below the threshold, so the running and rolling stop once the escape has begun.
    battle.run_counter = 2;
    for (int slot : hero_slots) battle.queue(slot).spend_turn();
}

}  // namespace

bool cannot_run(const BattleState& battle) {
    return std::ranges::any_of(enemy_slots, [&](int slot) {
        return slot_alive(slot, battle) && battle.enemy_has(slot, Trait::Inescapable);
    });
}

void check_run_away(BattleState& battle) {
    if (pressed(Control::Cancel) && !gameoption(GameOption::NoRunningAway)) ++battle.run_counter;
    // Cancel is counted but Menu has to be held; by default one key is both.
    if (inrange(battle.run_counter, 1, presses_to_run - 1) && !held(Control::Menu)) {
        give_up_running(battle);
    }
    // Checked exactly at the threshold, one press before the running starts; the reset makes the
    // player begin again.
    if (battle.run_counter == presses_to_run && cannot_run(battle)) {
        battle.run_counter = 0;
        refuse(battle);
    }
    if (battle.run_counter <= presses_to_run) return;
    run_on_the_spot(battle);
    // Letting go of Menu zeroes the counter, so the roll that follows cannot succeed.
    if (!held(Control::Menu)) give_up_running(battle);
    roll_for_escape(battle);
}

void flee_at_once(BattleState& battle) {
    if (cannot_run(battle)) {
        refuse(battle);
    } else {
        battle.escape_counter = 1;
    }
}

bool advance_escape(BattleState& battle) {
    if (battle.escape_counter == 0) return false;
    for (int slot : hero_slots) {
        if (!slot_alive(slot, battle)) continue;
        FightSprite& sprite = battle.sprites[slot];
        // Renewed each tick, so the heroes keep moving until the end.
        sprite.move_x = {.ticks = 10, .step = 6};
        sprite.walking = sprite.flip = true;
    }
    // The counter starts at 1, so the tenth call takes it to 11 and answers true.
    return ++battle.escape_counter > escape_ticks;
}

void draw_run_refusal(BattleState& battle) {
    if (battle.run_refused_ticks == 0) return;
    // Counted down by drawing, so a refusal is shown for ten draws.
    --battle.run_refused_ticks;
    centercheckeredbox(160, 190, 100, 16, alert_style, drawpage);
    printlabel(battle.texts.cannot_run, 160, 185, blinkcolor(Ui::Selected, battle.blink), drawpage);
}

}  // namespace quendral
