// Commands on what heroes wear. Scripts number the equipment slots from 1.
#include <array>
#include <utility>

#include "data/records/item.h"
#include "data/state/auto_tags.h"
#include "menus/equipping.h"
#include "script/commands/checks.h"
#include "script/commands/themes.h"

namespace quendral {
namespace {

// Answers script commands that change or look up a hero's equipment and default weapon. The
// handler at the end picks a function by command id and puts any answer in cmdresult. Party slots
// and item ids are tested before use, while a place on the body is clamped instead, so place 0
// counts as 1. After change_equipment, setitemtags must run on the new equipment.
int equip_slot(int place) {
    return clampint(place, 1, equip_slots) - 1;
}

void unequip(int slot, int place) {
    if (!is_party_slot(slot)) return;
    change_equipment(none, slot, equip_slot(place));
    setitemtags();
}

bool check_hero_and_item(int slot, int item, std::string_view command) {
    return check_hero_slot(slot, command) && check_item_id(item, command);
}

void force_equip(int slot, int place, int item) {
    if (!check_hero_and_item(slot, item, "force equip")) return;
    change_equipment(item, slot, equip_slot(place));
    setitemtags();
}

int get_default_weapon(int slot) {
    return is_party_slot(slot) ? herostat[slot].default_weapon : 0;
}

void set_default_weapon(int slot, int item) {
    if (!check_hero_and_item(slot, item, "set default weapon")) return;
    // Stores the new default and keeps the old one, which is needed below to tell whether the hero
    // is wearing it.
    const int old_default = std::exchange(herostat[slot].default_weapon, item);
    const int worn = equipment[slot][weapon_slot];
    take_off_item(slot, weapon_slot, old_default, false);
    // With old default 4 and new default 9, a worn 4 becomes 9, while a worn 12 goes back on.
    const int weapon = worn == old_default ? item : worn;
    if (weapon >= 0) put_on_item(weapon, slot, weapon_slot, item);
}

int equip_where(int slot, int item) {
    if (!check_hero_and_item(slot, item, "equip where")) return 0;
    const ItemDef def = loaditemdata(item);
    // The wearers are looked up by the hero in the slot, not by the slot itself. 0 means that this
    // hero cannot wear the item.
    return def.wearers.has(party[slot]) ? def.equip_slot + 1 : 0;
}

int check_equipment(int slot, int place) {
    return is_party_slot(slot) ? equipment[slot][equip_slot(place)] : 0;
}

constexpr std::array equipment_ids{Command::Unequip,          Command::ForceEquip,
                                   Command::GetDefaultWeapon, Command::SetDefaultWeapon,
                                   Command::EquipWhere,       Command::CheckEquipment};

void run_equipment_command(PlayState&, Command id, Arguments args) {
    using enum Command;
    switch (id) {
        case Unequip: unequip(args[0], args[1]); break;
        case ForceEquip: force_equip(args[0], args[1], args[2]); break;
        case GetDefaultWeapon: cmdresult = get_default_weapon(args[0]); break;
        case SetDefaultWeapon: set_default_weapon(args[0], args[1]); break;
        case EquipWhere: cmdresult = equip_where(args[0], args[1]); break;
        case CheckEquipment: cmdresult = check_equipment(args[0], args[1]); break;
        default: break;
    }
}

}  // namespace

const Theme equipment_commands{run_equipment_command, equipment_ids};

}  // namespace quendral
