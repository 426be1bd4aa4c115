/*
 * Loads, saves and edits menus, which are split over two files: one record per menu, and a pool of
 * item records shared by all menus and tied to them by member. Loading a menu collects its items
 * from the pool and sorts them; saving writes the menu record, then frees and refills records in
 * the pool. The numeric_field functions give both the file code and the scripts their access to
 * single fields, so the word numbers there bind both.
 */
#include "data/records/menu.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/host.h"
#include "core/io/paths.h"
#include "core/util/log.h"
#include "data/records/codec.h"
#include "data/records/general.h"
#include "data/records/lump_io.h"

namespace quendral {
namespace {

constexpr std::string_view menus_lump = "menus.bin";
constexpr std::string_view items_lump = "menuitem.bin";

// The numeric fields, by their word in the record. Scripts know a menu's by that word + 1 and an
// item's by the word itself. Each answers the field's value, after setting it if there is a new
// one, and nothing for a word that holds no such field.
using Change = std::optional<int>;

// Handles plain numbers and enums alike through the casts. A new value is stored without a range
// check.
template <class Field>
int access(Field& field, Change change) {
    if (change) field = static_cast<Field>(*change);
    return static_cast<int>(field);
}

template <class Flag>
int access_flags(Flags<Flag>& flags, Flag last, Change change) {
    // Keeps only the bits up to the last flag. For PreventMainMenu, ordinal 7, the mask is (2 <<
    // 7) - 1 = 255, so 259 is stored as 3.
    if (change) flags.words[0] = static_cast<std::uint16_t>(*change & ((2 << ordinal(last)) - 1));
    return flags.words[0];
}

// Words 0 to 10 hold the name and word 23 no field, so they answer nothing. Renumbering a case
// changes both the file layout and what scripts reach.
std::optional<int> numeric_field(MenuDef& menu, int word, Change change = {}) {
    switch (word) {
        case 11: return access(menu.box_style, change);
        case 12: return access(menu.text_color, change);
        case 13: return access(menu.max_rows, change);
        case 14: return access_flags(menu.flags, MenuFlag::PreventMainMenu, change);
        case 15: return access(menu.offset.x, change);
        case 16: return access(menu.offset.y, change);
        case 17: return access(menu.anchor.x, change);
        case 18: return access(menu.anchor.y, change);
        case 19: return access(menu.alignment, change);
        case 20: return access(menu.min_width, change);
        case 21: return access(menu.max_caption_length, change);
        case 22: return access(menu.border, change);
        default: return std::nullopt;
    }
}

// The member, caption and sort order lie below word 22 and are left to item_fields, so scripts
// cannot reach them by number.
std::optional<int> numeric_field(MenuEntry& item, int word, Change change = {}) {
    switch (word) {
        case 22: return access(item.type, change);
        case 23: return access(item.subtype, change);
        case 24: return access(item.condition1, change);
        case 25: return access(item.condition2, change);
        case 26: return access(item.set_tag, change);
        case 27: return access(item.toggle_tag, change);
        case 28: return access_flags(item.flags, MenuItemFlag::CloseWhenSelected, change);
        case 29: return access(item.extra[0], change);
        case 30: return access(item.extra[1], change);
        case 31: return access(item.extra[2], change);
        default: return std::nullopt;
    }
}

// Passes each numeric field through the codec by way of a local value. When decoding, the codec
// changes that value and the second call stores it; when encoding, the second call puts back what
// was there. Words without a numeric field are skipped.
template <class Record>
void numeric_fields(Codec codec, Record& record, int word_count) {
    for (int word = 0; word < word_count; ++word) {
        if (std::optional<int> value = numeric_field(record, word)) {
            codec.number(word, *value);
            numeric_field(record, word, value);
        }
    }
}

void menu_fields(Codec codec, MenuDef& menu) {
    codec.byte_text(0, menu.name, 20);
    numeric_fields(codec, menu, menu_words);
}

void item_fields(Codec codec, MenuEntry& item) {
    codec.id(0, item.member);
    codec.byte_text(1, item.caption, 38);
    codec.number(21, item.sort_order);
    numeric_fields(codec, item, menu_item_words);
}

// Logs the number the script used, not the word it was turned into. The write functions call it
// for the log alone and drop the result.
int value_or_log(std::optional<int> value, std::string_view who, int offset) {
    if (!value) logdebug("{}: {} is an invalid integer offset", who, offset);
    return value.value_or(0);
}

// The items of all menus, with the free records among them. A record past the end of the file
// reads as a free one, and only writing a record lengthens the file.
struct ItemRecords {
    // These three members are initialised in this order, and each builds on those before it, so
    // they must not be rearranged. The size must not be 0, as the count divides by it;
    // game_has_menus rules that out before a load or save gets here.
    std::size_t size = recsize(RecordKind::MenuItem);
    Bytes bytes = readfile(playfile(items_lump)).value_or(Bytes{});
    // Rounds a broken tail to the nearest whole record: with records of 64 bytes, a file of 650
    // counts as 10.
    int stored_count = roundint(static_cast<long double>(bytes.size()) / size);

    Bytes record(std::size_t n) const {
        Bytes record(size);
        // The start is held to the end of the file, since a subspan may not begin beyond it. A
        // record that is partly there is filled up with zeros.
        const auto stored = std::span(bytes).subspan(std::min(n * size, bytes.size()));
        std::ranges::copy(stored.first(std::min(size, stored.size())), record.begin());
        return record;
    }

    // The span points into bytes, so a later call that lengthens them can leave it dangling. Use
    // it before asking for another record.
    std::span<std::uint8_t> writable_record(std::size_t n) {
        bytes.resize(std::max(bytes.size(), (n + 1) * size));
        return std::span(bytes).subspan(n * size, size);
    }
};

MenuEntry read_menu_item_record(const ItemRecords& records, int n) {
    return decoded<MenuEntry>(bytestowords(records.record(n)));
}

// Starts from the words already in the record, so those outside the fields survive. This changes
// only the copy in memory; store_menu_items writes the file.
void write_menu_item_record(ItemRecords& records, int n, const MenuEntry& item) {
    std::vector<int> words = bytestowords(records.record(n));
    encode(item, words);
    const std::span<std::uint8_t> record = records.writable_record(n);
    std::ranges::copy(leadingbytes(words, record.size()), record.begin());
}

void gather_menu_items(MenuEntries& items, int id) {
    ItemRecords records;
    // A reference, so the correction below also changes the general data that the rest of the game
    // sees.
    int& last_record = gen[Gen::LastMenuItem];
    if (const int last_stored = records.stored_count - 1; last_stored != last_record) {
        logdebug("menuitem.bin record count sanity check failed {}->{}", last_record, last_stored);
        last_record = last_stored;
    }
    int slot = 0;
    // Stops at 21 items; further records of the same menu are not loaded.
    for (int n = 0; n <= last_record && slot < menu_slots; ++n) {
        MenuEntry item = read_menu_item_record(records, n);
        if (item.member != id) continue;
        // Not stored in the record, so it has to be set here. Without it, visible() would be false
        // and the sort below would pass the item over.
        item.exists = true;
        items[slot++] = std::move(item);
    }
    order_menu_items(items);
}

// The records that the general data counts may lie past the end of the file, and are free there.
// A count below -1 (none), or past what a word of the file holds, is damage.
int& last_item_record() {
    int& last_record = gen[Gen::LastMenuItem];
    if (!inrange(last_record, none, INT16_MAX)) {
        logdebug("save_menu_def: invalid last menu item record {}", last_record);
        last_record = clampint(last_record, none, INT16_MAX);
    }
    return last_record;
}

// The menu's old records are freed first; then its 21 slots go into the free records in file
// order, and the items left over are appended. The free records after the last slot's keep what
// they hold.
void store_menu_items(MenuEntries& items, int id) {
    for (int slot = 0; slot < menu_slots; ++slot) {
        if (!items[slot].exists) continue;
        items[slot].member = id;
        // Fixes the present order of the slots, so that sorting on the next load restores it. This
        // also renumbers the caller's items.
        items[slot].sort_order = slot;
    }

    ItemRecords records;
    int& last_record = last_item_record();
    // Freed before the refill so that the menu can reuse its own records; otherwise the old items
    // would remain beside the new ones.
    for (int n = 0; n <= last_record; ++n) {
        if (read_menu_item_record(records, n).member == id) {
            write_menu_item_record(records, n, MenuEntry{});
        }
    }
    int slot = 0;
    for (int n = 0; n <= last_record && slot < menu_slots; ++n) {
        if (read_menu_item_record(records, n).member != none) continue;
        // A slot without an item leaves its record free.
        write_menu_item_record(records, n, items[slot].exists ? items[slot] : MenuEntry{});
        ++slot;
    }
    // If records 4 and 9 are the only free ones up to record 10, slots 0 and 1 go there and an
    // item in slot 2 becomes record 11. Empty slots add nothing.
    for (; slot < menu_slots; ++slot) {
        if (items[slot].exists) write_menu_item_record(records, ++last_record, items[slot]);
    }
    // The file is written once, after all changes, so a failed write leaves the old items whole.
    replacelump(playfile(items_lump), records.bytes);
}

bool game_has_menus() {
    return recsize(RecordKind::Menu) > 0 && recsize(RecordKind::MenuItem) > 0;
}

}  // namespace

void decode(ConstWords words, MenuDef& menu) {
    decodefields(menu_fields, words, menu);
}

void encode(const MenuDef& menu, Words words) {
    encodefields(menu_fields, menu, words);
}

void decode(ConstWords words, MenuEntry& item) {
    decodefields(item_fields, words, item);
}

void encode(const MenuEntry& item, Words words) {
    encodefields(item_fields, item, words);
}

MenuDef load_menu_def(int id) {
    // The blank menu has the id none, which tells it apart from a loaded one.
    if (!inrange(id, 0, gen[Gen::LastMenu]) || !game_has_menus()) return {};
    auto menu = decoded<MenuDef>(readrecord(playfile(menus_lump), recsize(RecordKind::Menu), id));
    menu.id = id;
    gather_menu_items(menu.items, id);
    return menu;
}

void save_menu_def(MenuDef& menu, int id) {
    if (id < 0 || !game_has_menus()) return;
    const int size = recsize(RecordKind::Menu);
    // Read first so that words outside the fields are written back unchanged. The id is not held
    // to the last menu: patchlump lengthens the file for a higher one.
    std::vector<int> words = readrecord(playfile(menus_lump), size, id);
    encode(menu, words);
    patchlump(playfile(menus_lump), static_cast<std::size_t>(id) * size, wordstobytes(words));
    // Files the items under the id given here, not under menu.id, so a menu can be saved under
    // another number.
    store_menu_items(menu.items, id);
}

MenuDef build_default_menu() {
    using enum SpecialScreen;
    MenuDef menu;
    for (const SpecialScreen screen :
         {Items, Spells, Status, Equip, OrderOrTeam, MapIfAllowed, SaveIfAllowed, Quit, Volume}) {
        // The slot needs no check: nine items go into a new menu of 21 slots. The empty captions
        // leave the wording to the default for the type.
        const int slot = add_item_to_menu(menu, "", MenuItemType::Screen, ordinal(screen));
        menu.items[slot].flags.set(MenuItemFlag::HideWhenDisabled,
                                   screen == MapIfAllowed || screen == SaveIfAllowed);
    }
    menu.flags.set(MenuFlag::Translucent);
    menu.min_width = 14;
    return menu;
}

void blank_menu_item(MenuEntry& item) {
    // The right side is built in full before it is assigned, so the two kept values are read in
    // time. The item no longer exists afterwards, which makes its slot free.
    item = {.handle = item.handle, .disabled = item.disabled};
}

// Not a stable sort, and games may depend on where it leaves items of equal order.
void order_menu_items(MenuEntries& items) {
    for (int slot = 0; slot < menu_slots; ++slot) {
        // An item must be below this to be picked, so one with order 32767 is passed over like a
        // hidden one.
        int lowest = INT16_MAX;
        int pick = slot;
        for (int i = slot; i < menu_slots; ++i) {
            if (!items[i].visible() || items[i].sort_order >= lowest) continue;
            lowest = items[i].sort_order;
            pick = i;
        }
        if (pick != slot) std::swap(items[slot], items[pick]);
    }
}

// A hidden or disabled item still occupies its slot; only exists counts.
int first_free_menu_item(const MenuDef& menu) {
    for (int slot = 0; slot < menu_slots; ++slot) {
        if (!menu.items[slot].exists) return slot;
    }
    return none;
}

int add_item_to_menu(MenuDef& menu, std::string_view caption, MenuItemType type, int subtype) {
    const int slot = first_free_menu_item(menu);
    if (slot == none) {
        logdebug("No room to append \"{}\" to menu {}", caption, menu.name);
        return none;
    }
    // Fields not set here keep what the slot held. The sort order is among them, until saving
    // numbers the items by slot.
    MenuEntry& item = menu.items[slot];
    item.exists = true;
    item.caption = caption;
    item.type = type;
    item.subtype = subtype;
    return slot;
}

int read_menu_int(const MenuDef& menu, int offset) {
    // numeric_field needs a menu it may change, so a const one is read through a copy.
    MenuDef copy = menu;
    return value_or_log(numeric_field(copy, offset - 1), "read_menu_int", offset);
}

void write_menu_int(MenuDef& menu, int offset, int value) {
    // Offset 12 is word 11, the box style. An offset without a field changes nothing and is
    // logged.
    value_or_log(numeric_field(menu, offset - 1, value), "write_menu_int", offset);
}

int read_menu_item_int(const MenuEntry& item, int offset) {
    MenuEntry copy = item;
    // No shift by one here, unlike for menus: offset 22 is word 22, the type.
    return value_or_log(numeric_field(copy, offset), "read_menu_item_int", offset);
}

void write_menu_item_int(MenuEntry& item, int offset, int value) {
    value_or_log(numeric_field(item, offset, value), "write_menu_item_int", offset);
}

}  // namespace quendral
