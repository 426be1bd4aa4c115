/*
 * Turns the state of the party, the equipment and the inventory into tags that the game's data can
 * test. `buildtagtables` first collects the tag numbers that each hero and item names. The setters
 * then clear those tags and turn on the ones that hold now, reading the party and inventory afresh
 * each time. Until the tables are built they are empty, and the setters change nothing for heroes.
 */
#include "data/state/auto_tags.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

#include "core/io/files.h"
#include "core/io/paths.h"
#include "data/records/general.h"
#include "data/state/inventory.h"
#include "data/state/party.h"
#include "data/state/tags.h"

namespace quendral {
namespace {

std::vector<HeroTags> herotag;
std::vector<ItemTags> itemtag;

// The records that the game both counts and stores. The last may lack its unused tail.
int recordcount(Gen last, std::string_view extension, int words) {
    const int size = 2 * words;
    // Rounds up, so a last record that is cut short still counts: with records of 100 bytes, a
    // file of 250 gives (250 + 99) / 100 = 3.
    const std::int64_t stored = (filesize(lumpfile(extension)) + size - 1) / size;
    // The + 1 turns the last number into a count and is done in 64 bits, so the largest int cannot
    // overflow. A last number of -1 gives no records.
    return static_cast<int>(std::clamp<std::int64_t>(gen[last] + std::int64_t{1}, 0, stored));
}

// Item numbers can come from a save slot and lie outside the table, as the -1 of an empty
// equipment place does. These get default tags instead of a read past the vector.
ItemTags tagsofitem(int item) {
    return isindex(item, itemtag) ? itemtag[item] : ItemTags{};
}

// Only turns tags on, so the caller must have cleared them. The leader is the first occupied
// active slot, which need not be slot 0.
void settagsofslot(const HeroTags& tags, int slot) {
    settag(tags.joined, true);
    if (herostat[slot].current[Stat::HP] != 0) settag(tags.alive, true);
    if (slot == slot_at_rank(0)) settag(tags.leader, true);
    if (slot < active_slots) settag(tags.active, true);
}

}  // namespace

void buildtagtables() {
    herotag.resize(recordcount(Gen::LastHero, ".dt0", hero_words));
    for (int hero = 0; hero < std::ssize(herotag); ++hero) herotag[hero] = LoadHeroDef(hero).tags;

    itemtag.resize(recordcount(Gen::LastItem, ".itm", item_words));
    for (int item = 0; item < std::ssize(itemtag); ++item) itemtag[item] = loaditemdata(item).tags;
}

// Hero by hero, so a tag that two heroes share ends as the later one decides.
void setherotags() {
    for (int hero = 0; hero < std::ssize(herotag); ++hero) {
        const HeroTags& tags = herotag[hero];
        for (int number : {tags.joined, tags.alive, tags.leader, tags.active}) {
            settag(number, false);
        }
        for (int slot = 0; slot < party_slots; ++slot) {
            if (party[slot] == hero) settagsofslot(tags, slot);
        }
    }
}

// Clears the tags of all items before setting any. Items may share a tag, and clearing item by
// item would let a later one that is not owned undo an earlier one that is.
void setitemtags() {
    for (const auto& [owned, in_inventory, equipped, equipped_by_active] : itemtag) {
        for (int number : {owned, in_inventory, equipped, equipped_by_active}) {
            settag(number, false);
        }
    }
    for (const InventorySlot& slot : inventory) {
        if (!slot.used) continue;
        const ItemTags tags = tagsofitem(slot.item);
        settag(tags.owned, true);
        settag(tags.in_inventory, true);
    }
    // What a departed hero wore still counts, until another hero takes the slot.
    for (int slot = 0; slot < party_slots; ++slot) {
        for (int item : equipment[slot]) {
            const ItemTags tags = tagsofitem(item);
            settag(tags.owned, true);
            settag(tags.equipped, true);
            if (slot < active_slots) settag(tags.equipped_by_active, true);
        }
    }
}

// If a hero and an item name the same tag, the items decide, because they come second.
void setautotags() {
    setherotags();
    setitemtags();
}

}  // namespace quendral
