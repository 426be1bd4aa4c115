/*
 * Moves items between the inventory and a hero's equipment slots and keeps the hero's stats,
 * weapon look and first battle command in step. change_equipment takes the old item off and then
 * puts the new one on, both working directly on the shared party state. equipment_gain forecasts
 * such a change without making it, and wearable_items sorts the inventory by the slot each item
 * fits.
 */
#include "menus/equipping.h"

#include <utility>

#include "data/records/general.h"
#include "data/state/inventory.h"
#include "data/state/party.h"

namespace quendral {
namespace {

struct Wearable {
    int inventory_slot = 0;
    int equip_slot = 0;
};

// HP and MP keep their current value as far as it fits; the other stats follow their maximum.
void shift_maximum(HeroStats& stats, Stat stat, int change) {
    // With 90 of 100 HP, a change of -20 gives 80 of 80, while +20 gives 90 of 120.
    const int maximum = stats.maximum[stat] += change;
    const bool spendable = stat == Stat::HP || stat == Stat::MP;
    stats.current[stat] = spendable ? smaller(stats.current[stat], maximum) : maximum;
}

void wield(const ItemDef& weapon, int slot) {
    herostat[slot].weapon_picture = weapon.weapon_picture;
    herostat[slot].weapon_palette = weapon.weapon_palette;
    // The weapon's command takes the first place in the battle menu, replacing that of the weapon
    // before.
    battlemenu[slot][0] = weaponcommand(weapon);
}

// The default weapon is special in the weapon slot only. The same item worn elsewhere comes from
// the inventory and returns to it.
bool is_default_weapon(int item, int equip_slot, int default_weapon) {
    return equip_slot == weapon_slot && item == default_weapon;
}

StatRow item_bonus(int item) {
    return item < 0 ? StatRow{} : loaditemdata(item).bonus;
}

// Takes the hero's own number, not a party slot, because that is what an item's wearers are listed
// by.
std::vector<Wearable> find_wearables(int hero) {
    std::vector<Wearable> found;
    for (int i = 0; i < inventory_slots; ++i) {
        if (!inventory[i].used) continue;
        const ItemDef item = loaditemdata(inventory[i].item);
        if (item.equip_slot >= 0 && item.wearers.has(hero)) found.push_back({i, item.equip_slot});
    }
    return found;
}

}  // namespace

void put_on_item(int item, int slot, int equip_slot, int default_weapon) {
    const ItemDef def = loaditemdata(item);
    HeroStats& stats = herostat[slot];
    for (Stat stat : all_stats) {
        shift_maximum(stats, stat, def.bonus[stat]);
        stats.current[stat] = capstat(stat, stats.current[stat]);
        stats.maximum[stat] = capstat(stat, stats.maximum[stat]);
    }
    if (equip_slot == weapon_slot) wield(def, slot);
    equipment[slot][equip_slot] = item;
    if (!is_default_weapon(item, equip_slot, default_weapon)) removeitem(item, 1);
}

void take_off_item(int slot, int equip_slot, int default_weapon, bool rearm) {
    const int item = std::exchange(equipment[slot][equip_slot], none);
    // An empty slot ends here, before any rearming.
    if (item < 0) return;

    // The whole bonus goes, even where a cap kept part of it from being added.
    const StatRow bonus = item_bonus(item);
    // If the cap is 99, a stat of 95 with a bonus of 10 stands at 99 and falls to 89 when the item
    // comes off.
    for (Stat stat : all_stats) shift_maximum(herostat[slot], stat, -bonus[stat]);
    if (!is_default_weapon(item, equip_slot, default_weapon)) additem(item, 1);
    if (equip_slot == weapon_slot && rearm) {
        put_on_item(default_weapon, slot, weapon_slot, default_weapon);
    }
}

void change_equipment(int item, int slot, int equip_slot) {
    const int default_weapon = herostat[slot].default_weapon;
    // Rearming is asked for only when nothing new follows; otherwise the default weapon's bonus
    // would be added and then stay under the new weapon's.
    take_off_item(slot, equip_slot, default_weapon, item == none);
    if (item != none) put_on_item(item, slot, equip_slot, default_weapon);
}

StatRow equipment_gain(int item, int slot, int equip_slot) {
    if (item == none && equip_slot == weapon_slot) item = herostat[slot].default_weapon;
    // The difference between the two bonuses: +8 in place of +5 gives +3, and taking the +5 off
    // with nothing in return gives -5.
    StatRow gain = item_bonus(item);
    const StatRow worn = item_bonus(equipment[slot][equip_slot]);
    for (Stat stat : all_stats) gain[stat] = capstat(stat, gain[stat] - worn[stat]);
    return gain;
}

// Each group is gathered by trading the items in its way for its own, taken from the far end. That
// decides the order in which the player sees them.
Wardrobe wearable_items(int slot) {
    std::vector<Wearable> items = find_wearables(party[slot]);
    Wardrobe wardrobe;
    // Items before next are already grouped, and those from far on are not of this group. For
    // items A, B, C fitting slots 1, 0, 0, group 0 swaps A with C and so lists C before B.
    auto next = items.begin();
    for (int group = 0; group < equip_slots; ++group) {
        for (auto far = items.end(); next < far;) {
            if (next->equip_slot == group) {
                wardrobe[group].push_back(next->inventory_slot);
                ++next;
            } else if ((--far)->equip_slot == group) {
                std::swap(*next, *far);
            }
        }
    }
    return wardrobe;
}

}  // namespace quendral
