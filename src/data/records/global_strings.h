// The captions of the fixed screens and the battle, which a game may reword.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/records/stats.h"

namespace quendral {

// A text needs its length byte as well, so up to 10 characters fit in one 11-byte slot, 20 in two
// and 30 in three. The index of a new caption has to leave that many slots before the next one.
struct Caption {
    int index = 0;
    std::string_view fallback;  // for a game that does not store it
    // Cuts only the stored text; the fallback comes back whole.
    int max_length = 0;
};

// Opens the lump anew at each call. The result is a string of its own, so it outlives the view
// passed as the fallback.
std::string globalstring(int index, std::string_view fallback, int max_length);
inline std::string globalstring(const Caption& caption) {
    return globalstring(caption.index, caption.fallback, caption.max_length);
}

// The short names that open the lump. They have no fallbacks.
struct StatNames {
    // Keyed by stat, not by slot number; load_stat_names maps one to the other.
    EnumArray<Stat, std::string, stat_count> stats;
    std::array<std::string, element_count> elements;
    // Entry 0 belongs to equip slot 1, because slot 0 is the weapon, which is named by a caption.
    std::array<std::string, 4> armour_slots;
    // Read from the slot of caption::gold, but without its fallback or its limit of 10, so it can
    // be empty.
    std::string money;
};
// Reads the lump at each call; the result can be kept and passed to equip_slot_name.
StatNames load_stat_names();
// For slot 0 the lump is read again, and names is not used.
std::string equip_slot_name(int equip_slot, const StatNames& names);

namespace caption {
// Slot 1 lies among the short names: load_stat_names reads it too, as the name of the second stat.
constexpr Caption mp{1, "MP", 10};
// load_stat_names takes the index from here, so moving this caption moves StatNames::money with
// it.
constexpr Caption gold{32, "Gold", 10};
// Shares slot 33 with the next caption. A stored text replaces both, so they differ only where the
// lump lacks it.
constexpr Caption exp{33, "Exp", 10};
constexpr Caption experience{33, "Experience", 10};
constexpr Caption item{34, "Item", 10};
constexpr Caption done{35, "DONE", 10};
constexpr Caption autosort{36, "AUTOSORT", 10};
constexpr Caption trash{37, "TRASH", 10};
constexpr Caption weapon{38, "Weapon", 10};
// The limit of 8 is below what the slot can hold: a stored text of ten characters loses its last
// two.
constexpr Caption unequip_all{39, "-REMOVE-", 8};
constexpr Caption equip_exit{40, "-EXIT-", 8};
constexpr Caption discard{41, "Discard", 10};
constexpr Caption cannot{42, "Cannot", 10};
constexpr Caption level{43, "Level", 10};
// The fallbacks match those of quit_yes and quit_no, but the slots are separate, so a game can
// reword the answers to each question on their own.
constexpr Caption replace_yes{44, "Yes", 10};
constexpr Caption replace_no{45, "No", 10};
constexpr Caption spells_exit{46, "Exit", 10};
constexpr Caption for_next{47, "for next", 10};
constexpr Caption to_reserve{48, "-REMOVE-", 10};
constexpr Caption pay{49, "Pay", 10};
constexpr Caption inn_cancel{50, "Cancel", 10};
constexpr Caption spell_cancel{51, "(CANCEL)", 10};
constexpr Caption new_game{52, "New Game", 10};
constexpr Caption load_exit{53, "Exit", 10};
constexpr Caption pause{54, "PAUSE", 10};
// With 20 characters allowed, this takes slots 55 and 56, which is why the next index is 57.
constexpr Caption quit_question{55, "Quit Playing?", 20};
constexpr Caption quit_yes{57, "Yes", 10};
constexpr Caption quit_no{58, "No", 10};
constexpr Caption save_cancel{59, "CANCEL", 10};
constexpr Caption items{60, "Items", 10};
constexpr Caption spells{61, "Spells", 10};
constexpr Caption status{62, "Status", 10};
constexpr Caption equip{63, "Equip", 10};
constexpr Caption order{64, "Order", 10};
constexpr Caption team{65, "Team", 10};
constexpr Caption save{66, "Save", 10};
constexpr Caption quit{67, "Quit", 10};
constexpr Caption map{68, "Map", 10};
constexpr Caption volume{69, "Volume", 10};
constexpr Caption buy{70, "Buy", 10};
constexpr Caption sell{71, "Sell", 10};
constexpr Caption inn{72, "Inn", 10};
constexpr Caption hire{73, "Hire", 10};
constexpr Caption shop_exit{74, "Exit", 10};
constexpr Caption cannot_sell{75, "CANNOT SELL", 20};
constexpr Caption worth{77, "Worth", 20};
// Has the same fallback as buy_trade_for but its own slot, so selling and buying can be worded
// differently.
constexpr Caption sell_trade_for{79, "Trade for", 20};
constexpr Caption and_a{81, "and a", 10};
constexpr Caption worth_nothing{82, "Worth Nothing", 20};
constexpr Caption sold{84, "Sold", 10};
constexpr Caption buy_trade_for{85, "Trade for", 20};
constexpr Caption joins_for{87, "Joins for", 20};
constexpr Caption cannot_afford{89, "Cannot Afford", 20};
constexpr Caption cannot_hire{91, "Cannot Hire", 20};
constexpr Caption purchased{93, "Purchased", 20};
constexpr Caption joined{95, "Joined!", 20};
constexpr Caption in_stock{97, "in stock", 20};
constexpr Caption equips_as{99, "Equip:", 10};
constexpr Caption no_room_in_party{100, "No Room in Party", 20};
constexpr Caption replace_question{102, "Replace Old Data?", 20};
constexpr Caption whose_status{104, "Whose Status?", 20};
constexpr Caption whose_spells{106, "Whose Spells?", 20};
// This and the next caption both read slot 108, so they differ only in a game that does not store
// it.
constexpr Caption equip_who{108, "Equip Who?", 20};
constexpr Caption equip_whom{108, "Equip Whom?", 20};
constexpr Caption nothing{110, "Nothing", 10};
// Thirty characters and the length byte fill 31 of the 33 bytes in slots 111 to 113.
constexpr Caption has_nothing{111, "Has Nothing", 30};
constexpr Caption cannot_steal{114, "Cannot Steal", 40};
constexpr Caption stole{117, "Stole", 40};
constexpr Caption miss{120, "miss", 20};
constexpr Caption fail{122, "fail", 20};
constexpr Caption learned{124, "learned", 10};
constexpr Caption found_gold{125, "Found", 10};
constexpr Caption gained{126, "Gained", 10};
constexpr Caption weak_to{127, "Weak to", 10};
constexpr Caption strong_to{128, "Strong to", 10};
constexpr Caption absorbs{129, "Absorbs", 10};
constexpr Caption no_elements{130, "No Elemental Effects", 30};
constexpr Caption has_no_spells{133, "has no spells", 20};
constexpr Caption which_hero{135, "Which Hero?", 20};
constexpr Caption name_the_hero{137, "Name the Hero", 20};
constexpr Caption found_one{139, "Found a", 20};
constexpr Caption found_several{141, "Found", 20};
constexpr Caption inn_costs{143, "THE INN COSTS", 20};
constexpr Caption you_have{145, "You have", 20};
constexpr Caption cannot_run{147, "CANNOT RUN!", 20};
constexpr Caption level_up_for{149, "Level up for", 20};
constexpr Caption levels_for{151, "levels for", 20};
constexpr Caption and_several{153, "and", 10};
// Singular and plural are stored apart, here and for hours and minutes, so each can be reworded
// without the other.
constexpr Caption day{154, "day", 10};
constexpr Caption days{155, "days", 10};
constexpr Caption hour{156, "hour", 10};
constexpr Caption hours{157, "hours", 10};
constexpr Caption minute{158, "minute", 10};
constexpr Caption minutes{159, "minutes", 10};
}  // namespace caption

}  // namespace quendral
