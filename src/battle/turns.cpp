/*
 * Lets battle time pass and hands out turns. Meters fill by speed until a fighter is ready; the
 * hero and enemy pointers then claim choosing_hero or ready_enemy, one fighter a side at a time.
 * An attack put in a fighter's queue waits out its delay there, and advance_attack_queue moves it
 * into battle.attack, which halts time until it is over. All state lives in BattleState.
 */
#include "battle/turns.h"

#include <utility>

#include "battle/damage.h"
#include "battle/death.h"
#include "battle/headcount.h"
#include "core/util/random.h"
#include "data/records/general.h"
#include "platform/clock.h"

namespace quendral {

namespace {

// With no enemy left to target, time runs on whatever the options say. Otherwise one option holds
// it while a list is open, the other for as long as a hero is choosing.
bool time_waits_for_the_player(const BattleState& battle) {
    if (count_targetable_enemies(battle) == 0) return false;
    return (battle.menu_mode != MenuMode::Commands && gameoption(GameOption::WaitInBattleLists)) ||
           (battle.choosing_hero != none && gameoption(GameOption::WaitInBattleMenus));
}

void tick_poison_or_regen(int slot, Stat status, int& counter, BattleState& battle) {
    constexpr int least_step = 7;
    constexpr int due = 1500;
    const FightStats& stats = battle.stats(slot);
    if (!stats.suffers(status)) return;
    // At speed 20 the status is due every 75 ticks. Speeds below 7 count as 7, which makes 215
    // ticks the longest wait.
    counter += larger(stats.current[Stat::Speed], least_step);
    if (counter < due) return;
    counter = 0;
    // Regen goes through the same damage call as a loss below zero.
    const int loss = status == Stat::Poison ? stats.gap(status) : -stats.gap(status);
    status_tick_damage(randomnear(loss, 20), slot, battle);
    start_dying(slot, battle);
    battle_death_check(battle);
}

void fill_meter(int slot, BattleState& battle) {
    AttackQueue& queue = battle.queue(slot);
    const FightStats& stats = battle.stats(slot);
    if (queue.attack != none || queue.ready) return;
    if (battle.sprites[slot].dying != 0 || stats.gap(Stat::Stun) != 0) return;
    queue.meter = smaller(full_meter, queue.meter + stats.current[Stat::Speed]);
    // A full meter stays at its cap while the attack's wait lasts, and the fighter becomes ready
    // on a later tick.
    if (queue.meter == full_meter && battle.attack.wait == 0) queue.ready = true;
}

// These two go by the clock, not by speed.
void wear_off_stun_and_mute(BattleState& battle) {
    const double now = platform::seconds();
    // At most one step is taken per call, however long ago the last one was: time held still for
    // five seconds brings one step, not five.
    if (now <= battle.last_status_second + 1.0) return;
    for (int slot : fighter_slots) {
        FightStats& stats = battle.stats(slot);
        for (Stat status : {Stat::Mute, Stat::Stun}) {
            stats.current[status] = smaller(stats.current[status] + 1, stats.maximum[status]);
        }
        // Tested after the step, so a stun that has just run out does not cost the fighter its
        // turn.
        if (stats.suffers(Stat::Stun)) interrupt_turn(slot, battle);
    }
    battle.last_status_second = now;
}

bool may_choose(int slot, const BattleState& battle) {
    return battle.queue(slot).ready && battle.alive(slot) && battle.outcome == Outcome::Undecided;
}

}  // namespace

void tick_ready_meters(BattleState& battle) {
    if (battle.escape_counter == 1 || time_waits_for_the_player(battle)) return;
    for (int slot : fighter_slots) {
        AttackQueue& queue = battle.queue(slot);
        // The choosing hero's delay stands still until the choice is made.
        if (slot != battle.choosing_hero) queue.delay = larger(queue.delay - 1, 0);
        tick_poison_or_regen(slot, Stat::Poison, queue.poison_counter, battle);
        tick_poison_or_regen(slot, Stat::Regen, queue.regen_counter, battle);
        fill_meter(slot, battle);
    }
    wear_off_stun_and_mute(battle);
}

void advance_attack_queue(BattleState& battle) {
    battle.queue_pointer = wrapstep(battle.queue_pointer, 0, fighter_slots.back(), 1);
    if (battle.attack.under_way() || !battle.fighting()) return;
    tick_ready_meters(battle);
    // Read after the tick, so a delay of 1 runs out and its attack starts in the same call.
    AttackQueue& queue = battle.queue(battle.queue_pointer);
    if (queue.attack == none || queue.delay != 0) return;
    // Emptying the queue is what lets fill_meter work for this fighter again.
    battle.attack.id = std::exchange(queue.attack, none);
    battle.attack.attacker = battle.queue_pointer;
    battle.attack.built = false;
}

void advance_hero_turn(BattleState& battle) {
    battle.hero_pointer = wrapstep(battle.hero_pointer, 0, hero_slots.back(), 1);
    if (battle.choosing_hero != none || !may_choose(battle.hero_pointer, battle)) return;
    battle.choosing_hero = battle.hero_pointer;
    battle.command_cursor = 0;
    battle.menu_mode = MenuMode::Commands;
}

void advance_enemy_turn(BattleState& battle) {
    battle.enemy_pointer = wrapstep(battle.enemy_pointer, first_enemy, enemy_slots.back(), 1);
    if (battle.ready_enemy == none && may_choose(battle.enemy_pointer, battle)) {
        battle.ready_enemy = battle.enemy_pointer;
    }
}

void interrupt_turn(int slot, BattleState& battle) {
    // The meter and an attack already queued are left as they are.
    battle.queue(slot).ready = false;
    if (battle.ready_enemy == slot) battle.ready_enemy = none;
    if (battle.choosing_hero != slot) return;
    battle.choosing_hero = none;
    battle.menu_mode = MenuMode::Commands;  // a list left open could hold time still for ever
    battle.targeting = Targeting::Off;
}

}  // namespace quendral
