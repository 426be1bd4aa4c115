/*
 * Checks whether a fighter can pay for an attack and later collects the price. The two halves run
 * apart: the check changes nothing, while the payment works from what the battle records as still
 * owed and clears each debt as it goes. Level MP and the used item are tracked in the user's
 * queue, separately from the costs listed in the attack.
 */
#include "battle/costs.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "battle/captions.h"
#include "battle/hero_rules.h"

namespace quendral {

namespace {

int mp_price(const AttackDef& attack, const FightStats& user) {
    return reduced_mp_cost(attack.mp_cost, user.current[Stat::MPSaving]);
}

void pay_listed_costs(const AttackDef& attack, int user, BattleState& battle) {
    FightStats& stats = battle.stats(user);
    if (attack.mp_cost >= 1) {
        stats.current[Stat::MP] = larger(stats.current[Stat::MP] - mp_price(attack, stats), 0);
    }
    if (attack.hp_cost >= 1) {
        stats.current[Stat::HP] = larger(stats.current[Stat::HP] - attack.hp_cost, 0);
        show_number(user, amount_text(attack.hp_cost, false), battle);
    }
    // A negative price pays the user: a cost of -50 adds 50 gold. Item counts below work the same
    // way.
    if (const int money = attack.money_cost; money != 0) {
        changegold(-money);
        show_number(user, fmt::format("{}${}", money, money < 0 ? "+" : ""), battle);
    }
    for (const auto& [item, count] : attack.item_costs) {
        if (item < 0) continue;
        if (count > 0) removeitem(item, count);
        if (count < 0) additem(item, -count);
    }
}

}  // namespace

bool can_afford_attack(const AttackDef& attack, int user, int spell_level,
                       const BattleState& battle) {
    const FightStats& stats = battle.stats(user);
    if (attack.has(AttackFlag::Mutable) && stats.suffers(Stat::Mute)) return false;
    if (stats.current[Stat::MP] - mp_price(attack, stats) < 0) return false;
    // Enemies stop here, so levelmp is indexed by hero slots alone and item costs never hold an
    // enemy back.
    if (!in_hero_range(user)) return true;
    if (spell_level != none && levelmp[user][spell_level] < 1) return false;
    return std::ranges::none_of(attack.item_costs, [](const ItemCount& cost) {
        return cost.item >= 0 && itemcount(cost.item) < cost.count;
    });
}

void pay_attack_costs(BattleState& battle) {
    const int user = battle.attack.attacker;
    AttackQueue& queue = battle.queue(user);
    // Each debt is exchanged for its empty value before it is paid, so a second call for the same
    // attack charges nothing.
    if (std::exchange(battle.attack.costs_due, false)) {
        pay_listed_costs(battle.attack.def, user, battle);
    }
    if (const int level = std::exchange(queue.spell_level, none); level != none) {
        --levelmp[user][level];
    }
    if (const int slot = std::exchange(queue.item_slot, none); slot != none) {
        if (!inventory[slot].used || takefromslot(slot)) battle.usable_items.reset(slot);
    }
}

}  // namespace quendral
