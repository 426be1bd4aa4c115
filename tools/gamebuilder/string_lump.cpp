/*
 * Builds the lump of global strings as a row of equal slots, one for each string number. The
 * caller's strings are laid over two sets of fallbacks: the short names, which are always written,
 * and the captions, which are written only below the caller's last string. All three go through
 * one helper that grows the lump and overwrites what a slot held, so the fallbacks have to be
 * stored first.
 */
#include "gamebuilder/string_lump.h"

#include <algorithm>
#include <array>

#include "data/records/global_strings.h"
#include "gamebuilder/packing.h"

namespace quendral {
namespace {

// The distance between the starts of neighbouring strings, not a limit on their length: string 3
// starts at byte 33 whatever the strings before it hold.
constexpr int slot_bytes = 11;

// Stats, enemy types, elements, armour slots, more stats and money: these have no defaults.
constexpr std::array short_names{
    "HP",     "MP",     "Atk",    "Aim",    "Hits",   "Def",    "Dodge",  "Luck",   "Spd",
    "Type 1", "Type 2", "Type 3", "Type 4", "Type 5", "Type 6", "Type 7", "Type 8", "Fire",
    "Ice",    "Bolt",   "Water",  "Earth",  "Wind",   "Light",  "Dark",   "Head",   "Body",
    "Hands",  "Feet",   "Mag",    "Res",    "Focus",  "Gold"};

// The lump can have no gaps: a blank slot would be an empty caption.
constexpr std::array captions{caption::exp,
                              caption::item,
                              caption::done,
                              caption::autosort,
                              caption::trash,
                              caption::weapon,
                              caption::unequip_all,
                              caption::equip_exit,
                              caption::discard,
                              caption::cannot,
                              caption::level,
                              caption::replace_yes,
                              caption::replace_no,
                              caption::spells_exit,
                              caption::for_next,
                              caption::to_reserve,
                              caption::pay,
                              caption::inn_cancel,
                              caption::spell_cancel,
                              caption::new_game,
                              caption::load_exit,
                              caption::pause,
                              caption::quit_question,
                              caption::quit_yes,
                              caption::quit_no,
                              caption::save_cancel,
                              caption::items,
                              caption::spells,
                              caption::status,
                              caption::equip,
                              caption::order,
                              caption::team,
                              caption::save,
                              caption::quit,
                              caption::map,
                              caption::volume,
                              caption::buy,
                              caption::sell,
                              caption::inn,
                              caption::hire,
                              caption::shop_exit,
                              caption::cannot_sell,
                              caption::worth,
                              caption::sell_trade_for,
                              caption::and_a,
                              caption::worth_nothing,
                              caption::sold,
                              caption::buy_trade_for,
                              caption::joins_for,
                              caption::cannot_afford,
                              caption::cannot_hire,
                              caption::purchased,
                              caption::joined,
                              caption::in_stock,
                              caption::equips_as,
                              caption::no_room_in_party,
                              caption::replace_question,
                              caption::whose_status,
                              caption::whose_spells,
                              caption::equip_who,
                              caption::nothing,
                              caption::has_nothing,
                              caption::cannot_steal,
                              caption::stole,
                              caption::miss,
                              caption::fail,
                              caption::learned,
                              caption::found_gold,
                              caption::gained,
                              caption::weak_to,
                              caption::strong_to,
                              caption::absorbs,
                              caption::no_elements,
                              caption::has_no_spells,
                              caption::which_hero,
                              caption::name_the_hero,
                              caption::found_one,
                              caption::found_several,
                              caption::inn_costs,
                              caption::you_have,
                              caption::cannot_run,
                              caption::level_up_for,
                              caption::levels_for,
                              caption::and_several,
                              caption::day,
                              caption::days,
                              caption::hour,
                              caption::hours,
                              caption::minute,
                              caption::minutes};

// Puts a text at its slot. One that needs more than a slot runs on into the next: 25 stored bytes
// at index 40 fill bytes 440 to 464, which is slots 40 and 41 and the start of 42. Whatever is
// stored there later replaces that part.
void store(Bytes& lump, int index, std::string_view text) {
    const Bytes stored = length_byte_text(text);
    const int start = index * slot_bytes;
    // The inner maximum gives a short text its whole slot. The outer one keeps the slots behind it
    // when an earlier one is written again, as happens when the caller's strings replace
    // fallbacks.
    lump.resize(std::max(lump.size(), start + std::max<std::size_t>(stored.size(), slot_bytes)));
    // Copies the text's own bytes and no more, so the rest of the slot keeps what it held.
    std::ranges::copy(stored, lump.begin() + start);
}

}  // namespace

// Without strings the result is the 33 short names alone, 363 bytes. With a single string numbered
// 40 it also has the captions below 40 and the string itself: 41 slots, or 451 bytes if every text
// fits its slot.
Bytes string_lump(const std::map<int, std::string>& strings) {
    Bytes lump;
    int next = 0;
    // The place in the array is the string's number, 0 to 32, so the order of the names matters.
    for (const char* name : short_names) store(lump, next++, name);
    // The map is sorted, so its last key is the highest number. The zero for an empty map keeps
    // every caption out.
    const int last = strings.empty() ? 0 : strings.rbegin()->first;
    for (const Caption& known : captions) {
        if (known.index < last) store(lump, known.index, known.fallback);
    }
    // Goes upwards through the numbers: where a long text reaches into a slot that is also given,
    // the higher number wins.
    for (const auto& [index, text] : strings) store(lump, index, text);
    return lump;
}

}  // namespace quendral
