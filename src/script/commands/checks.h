// The argument checks that commands share.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/util/numbers.h"
#include "data/records/general.h"
#include "data/state/party.h"

namespace quendral {

// Each logs a bad value under the command's name, and answers whether the command may go on.
bool check_item_id(int item, std::string_view command);
bool check_hero_slot(int slot, std::string_view command, int lowest = 0);
bool check_string_id(int string, std::string_view command);
bool check_formation_id(int formation, std::string_view command);
bool check_formation_slot(int formation, int slot, std::string_view command);

// These two take the slots that handles stand for, not the handles.
bool check_menu_handle(int menu_slot, std::string_view command);
bool check_menu_item_handle(int menu_slot, int item_slot, std::string_view command);

// A text that grows without end would take all memory, so the scripts end instead.
bool check_string_length(std::size_t length);

// Most commands pass over a bad argument, or clamp it, without a word.
constexpr bool is_party_slot(int slot) {
    return inrange(slot, 0, last_party_slot);
}
constexpr int clamp_party_slot(int slot) {
    return clampint(slot, 0, last_party_slot);
}
bool is_string(int string);

// Scripts can overwrite the record counts, but no game holds more than a 16-bit word can count.
int last_record(Gen last);
bool is_record(int number, Gen last);

}  // namespace quendral
