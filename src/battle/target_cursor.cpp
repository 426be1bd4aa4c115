/*
 * Lets the player pick targets for the attack queued by choosing_hero. start_targeting fills the
 * shared Aim, ticks move its cursor or selection, and confirm_targets copies the result into the
 * hero's queue and spends the turn. Attacks with automatic targets skip the choosing and go
 * through retarget.
 */
#include "battle/target_cursor.h"

#include <algorithm>

#include "battle/targeting.h"
#include "core/input/controls.h"
#include "core/util/random.h"

namespace quendral {

namespace {

void finish_choosing(BattleState& battle) {
    // Has to come before choosing_hero is cleared, since it uses that index.
    battle.queue(battle.choosing_hero).spend_turn();
    battle.choosing_hero = none;
    battle.targeting = Targeting::Off;
}

void cancel_targeting(BattleState& battle) {
    battle.queue(battle.choosing_hero).attack = none;
    battle.targeting = Targeting::Off;
    // target_cursor_tick runs on after cancelling, so a Use press in the same tick must be gone or
    // it would confirm.
    clearcontrols();
}

void spin_roulette(Aim& aim) {
    // Moves on by one or two valid targets: with 4, 5 and 7 valid and the cursor on 5, it lands on
    // 7 or 4. At least one slot must be valid or the loop would not end; target_cursor_tick checks
    // that first.
    for (int steps = randombelow(2) + 1; steps > 0;) {
        aim.cursor = wrapstep(aim.cursor, 0, fighter_slots.back(), 1);
        if (aim.valid[aim.cursor]) --steps;
    }
}

// Going past the last target to the left or right selects them all, where the attack allows it.
void steer_sideways(int direction, BattleState& battle) {
    Aim& aim = battle.aim;
    if (next_target_in_direction(direction, &FightSprite::x, battle)) return;
    if (aim.setting != TargetSetting::Either) return;
    aim.selected = aim.valid;
    aim.switched_to_all = true;
}

void steer_cursor(BattleState& battle) {
    Aim& aim = battle.aim;
    if (aim.switched_to_all) {
        if (!pressed(Control::Left) && !pressed(Control::Right)) return;
        aim.selected.reset();
        aim.switched_to_all = false;
        // Uses up the press that left the select-all state, so that it does not also move the
        // cursor below.
        clearcontrols();
    }
    if (pressed(Control::Up)) next_target_in_direction(-1, &FightSprite::y, battle);
    if (pressed(Control::Down)) next_target_in_direction(1, &FightSprite::y, battle);
    if (pressed(Control::Left)) steer_sideways(-1, battle);
    if (pressed(Control::Right)) steer_sideways(1, battle);
}

}  // namespace

void target_cursor_tick(BattleState& battle) {
    Aim& aim = battle.aim;
    if (pressed(Control::Cancel)) cancel_targeting(battle);
    if (battle.targeting == Targeting::Starting) start_targeting(battle);
    // start_targeting may have set this just above, in which case the attack gets its targets in
    // the same tick.
    if (battle.targeting == Targeting::Automatic) {
        const int hero = battle.choosing_hero;
        retarget(hero, LoadAttackDef(battle.queue(hero).attack), battle);
        finish_choosing(battle);
        return;
    }
    // Guards the roulette loop and the front() call below, which both need a valid target.
    if (count_targets(aim.valid) == 0) return;
    switch (aim.setting) {
        case TargetSetting::One:
        case TargetSetting::Either: steer_cursor(battle); break;
        case TargetSetting::Roulette: spin_roulette(aim); break;
        case TargetSetting::First: aim.cursor = target_first(aim.valid).front(); break;
        case TargetSetting::All: break;
    }
    if (pressed(Control::Use)) confirm_targets(battle);
}

void start_targeting(BattleState& battle) {
    const int hero = battle.choosing_hero;
    AttackQueue& queue = battle.queue(hero);
    const AttackDef attack = LoadAttackDef(queue.attack);
    queue.targets.clear();
    queue.keeps_dead.reset();
    // Replacing the whole Aim also resets the cursor, the selection and switched_to_all left from
    // the previous choice.
    Aim& aim = battle.aim = {.valid = valid_targets(hero, attack, battle),
                             .setting = attack.target_setting,
                             .keeps_dead = keeps_dead_targets(hero, attack)};
    if (count_targets(aim.valid) == 0) {
        battle.targeting = Targeting::Off;
    } else if (attack.has(AttackFlag::AutomaticTargets)) {
        battle.targeting = Targeting::Automatic;
    } else {
        if (aim.setting == TargetSetting::All) aim.selected = aim.valid;
        aim.cursor = best_target(aim.valid, hero, attack, battle);
        battle.targeting = Targeting::Choosing;
    }
}

void confirm_targets(BattleState& battle) {
    Aim& aim = battle.aim;
    AttackQueue& queue = battle.queue(battle.choosing_hero);
    // For a single target this is the whole selection. After a switch to all, the cursor's slot is
    // already in it.
    aim.selected.set(aim.cursor);
    queue.targets = target_all(aim.selected);
    if (aim.keeps_dead) queue.keeps_dead |= aim.selected;
    finish_choosing(battle);
}

void drop_from_aim(int slot, BattleState& battle) {
    Aim& aim = battle.aim;
    aim.valid.reset(slot);
    aim.selected.reset(slot);
    if (aim.cursor != slot) return;
    while (aim.cursor < fighter_slots.back() && !aim.valid[aim.cursor]) ++aim.cursor;
    if (!aim.valid[aim.cursor]) battle.targeting = Targeting::Off;
}

SlotSet nearest_in_direction(int from, int direction, Axis axis, const BattleState& battle) {
    SlotSet candidates;
    for (int slot : fighter_slots) {
        const int offset = battle.sprites[slot].*axis - battle.sprites[from].*axis;
        // Equal coordinates give sign 0, which rules out the starting slot itself. All valid slots
        // on the wanted side are returned; the nearest is picked by next_target_in_direction.
        candidates[slot] = battle.aim.valid[slot] && sign(offset) == direction;
    }
    return candidates;
}

bool next_target_in_direction(int direction, Axis axis, BattleState& battle) {
    const std::vector<int> candidates =
        target_all(nearest_in_direction(battle.aim.cursor, direction, axis, battle));
    if (candidates.empty()) return false;
    // Multiplying by the direction makes the nearest the smallest: going left from 100, targets at
    // 80 and 50 become -80 and -50, and 80 wins. On a tie the first one listed is taken.
    battle.aim.cursor = std::ranges::min(
        candidates, {}, [&](int slot) { return battle.sprites[slot].*axis * direction; });
    return true;
}

}  // namespace quendral
