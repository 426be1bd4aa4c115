/*
 * Fetches a game's own wording from its .stt lump by slot number. globalstring opens the lump for
 * one string and answers the fallback if that string is not all there. load_stat_names reads its
 * whole set through one open file, and leaves a name empty where the lump lacks it.
 */
#include "data/records/global_strings.h"

#include <cstdint>
#include <optional>

#include "core/io/file.h"
#include "core/io/paths.h"
#include "core/util/numbers.h"
#include "data/records/item.h"

namespace quendral {
namespace {

constexpr int any_length = 255;

// A string starts a slot with its length, and runs on through as many slots as it needs.
std::optional<std::string> read_string(File& file, int index, int max_length) {
    // One length byte and ten characters. Caption 55 starts at byte 605, and 13 characters take 14
    // bytes, so they end in slot 56.
    constexpr std::int64_t slot_size = 11;
    std::array<std::uint8_t, 1> length{};
    file.seek(index * slot_size);
    if (file.read(length) == 0) return std::nullopt;
    // The smaller of max_length and the stored length counts. A stored length of 0 gives an empty
    // string, not the fallback.
    Bytes text(clampint(max_length, 0, length[0]));
    if (file.read(text) < text.size()) return std::nullopt;
    return std::string(text.begin(), text.end());
}

}  // namespace

std::string globalstring(int index, std::string_view fallback, int max_length) {
    File file = File::open_read(lumpfile(".stt"));
    return read_string(file, index, max_length).value_or(std::string(fallback));
}

StatNames load_stat_names() {
    // In the order of Stat, which is not the lump's: the fifth stat is in slot 5, the seventh in
    // slot 29, the last in slot 4.
    constexpr StatRow stat_names{{0, 1, 2, 3, 5, 6, 29, 30, 8, 7, 31, 4}};
    constexpr int first_element_name = 17;
    constexpr int first_armour_name = 25;

    File file = File::open_read(lumpfile(".stt"));
    const auto read = [&](int index) { return read_string(file, index, any_length).value_or(""); };
    StatNames names;
    for (const Stat stat : all_stats) names.stats[stat] = read(stat_names[stat]);
    for (int index = first_element_name; std::string & name : names.elements) name = read(index++);
    for (int index = first_armour_name; std::string & name : names.armour_slots) {
        name = read(index++);
    }
    names.money = read(caption::gold.index);
    return names;
}

std::string equip_slot_name(int equip_slot, const StatNames& names) {
    // Armour slots 1 to 4 become entries 0 to 3, so equip_slot must lie in 0 to 4.
    if (equip_slot == weapon_slot) return globalstring(caption::weapon);
    return names.armour_slots[equip_slot - 1];
}

}  // namespace quendral
