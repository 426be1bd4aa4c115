/*
 * Tests the arguments of script commands against the sizes of tables, the party and the record
 * counts. The check functions pass the limits and the command's name to common helpers and return
 * their answer, while the is_ functions only answer. Record limits are read from gen at each
 * check, so a changed count takes effect at once.
 */
#include "script/commands/checks.h"

#include <cstdint>

#include "core/util/log.h"
#include "data/records/formation.h"
#include "data/state/script_memory.h"
#include "menus/menu_stack.h"
#include "script/errors.h"
#include "script/text_codes.h"

namespace quendral {

bool check_item_id(int item, std::string_view command) {
    return checkrange(item, 0, last_record(Gen::LastItem), command, "item ID");
}

bool check_hero_slot(int slot, std::string_view command, int lowest) {
    return checkrange(slot, lowest, last_party_slot, command, "hero party slot");
}

bool check_string_id(int string, std::string_view command) {
    return checkindex(string, strslot, command, "string ID");
}

bool check_formation_id(int formation, std::string_view command) {
    return checkrange(formation, 0, last_record(Gen::LastFormation), command, "formation ID");
}

bool check_formation_slot(int formation, int slot, std::string_view command) {
    // The slot is looked at only once the formation has passed, so a bad formation is not followed
    // by a second complaint.
    return check_formation_id(formation, command) &&
           checkrange(slot, 0, formation_slots - 1, command, "formation slot");
}

bool check_menu_handle(int menu_slot, std::string_view command) {
    return checkindex(menu_slot, menustack, command, "menu handle");
}

bool check_menu_item_handle(int menu_slot, int item_slot, std::string_view command) {
    return check_menu_handle(menu_slot, command) &&
           checkrange(item_slot, 0, menu_slots - 1, command, "menu item handle");
}

bool check_string_length(std::size_t length) {
    // A text of exactly max_string_length passes. After abort_scripts control still returns here,
    // so the caller must stop on false.
    if (length <= max_string_length) return true;
    abort_scripts("string is too long");
    return false;
}

bool is_string(int string) {
    return isindex(string, strslot);
}

int last_record(Gen last) {
    // A count of 40000 is cut to 32767. A negative count stays as it is, and then is_record
    // accepts no number.
    return smaller(gen[last], INT16_MAX);
}

bool is_record(int number, Gen last) {
    return inrange(number, 0, last_record(last));
}

}  // namespace quendral
