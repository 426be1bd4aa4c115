/*
 * Lets a hero's stealing attack roll for an enemy's loot, puts the prize into the inventory and
 * shows the result as a caption.
 */
#include "battle/stealing.h"

#include "battle/captions.h"
#include "core/util/random.h"
#include "data/records/names.h"

namespace quendral {

bool steal_attack(int user, int target, BattleState& battle) {
    constexpr int caption_ticks = 40;
    if (!battle.attack.def.has(AttackFlag::Steal)) return false;
    if (!in_hero_range(user) || !in_enemy_range(target)) return false;
    EnemyDef& enemy = battle.enemy(target);
    if (enemy.steals < 0) {
        set_battle_caption(globalstring(caption::has_nothing), caption_ticks, 0);
        return false;
    }
    const int item = steal_roll(enemy.stolen);
    if (item == none) {
        set_battle_caption(globalstring(caption::cannot_steal) + " ", caption_ticks, 0);
        return false;
    }
    // 0 allows one successful theft and then becomes -1, which means nothing is left. A positive
    // value is unchanged, so stealing can go on.
    if (enemy.steals == 0) enemy.steals = -1;
    set_battle_caption(globalstring(caption::stole) + " " + itemname(item), caption_ticks, 0);
    return true;
}

int steal_roll(const Loot& loot) {
    int item = none;
    // The rare item gets its own roll after the first fails: chances of 50 and 10 give it about 5
    // times in 100.
    if (rnd() * 100 < loot.chance) {
        item = loot.item;
    } else if (rnd() * 100 < loot.rare_chance) {
        item = loot.rare_item;
    }
    if (item < 0) return none;
    additem(item, 1);
    return item;
}

}  // namespace quendral
