/*
 * Finds, counts and moves heroes among the party slots. The active slots come first, from 0 to
 * `last_active_slot`, and the reserve follows. What belongs to a hero lies in parallel tables
 * indexed by slot, so a move goes through `partyswap`. Searches answer `none` when nothing suits,
 * and callers check for it before using the slot as an index.
 */
#include "data/state/party.h"

#include <utility>

#include "data/host.h"
#include "data/records/general.h"

namespace quendral {
namespace {

// Both bounds are included, and a first slot above the last means a search backwards. There is
// thus no way to ask for an empty range.
template <class Test>
int findslot(int first, int last, Test suits) {
    const int step = first <= last ? 1 : -1;
    for (int slot = first; slot != last + step; slot += step) {
        if (suits(slot)) return slot;
    }
    return none;
}

void swapiffound(int a, int b) {
    if (a != none && b != none) partyswap(a, b);
}

void keep_a_hero_active() {
    if (partyactivecount() == 0) refill_active_party();
}

}  // namespace

void partyswap(int a, int b) {
    // Swaps the two entries in every table listed below. A new table indexed by party slot must
    // join the list, or its values would stay behind when heroes move.
    const auto exchange = [a, b](auto&... tables) { (std::swap(tables[a], tables[b]), ...); };
    exchange(party, heroname, herostat, equipment, spelllist, levelmp, battlemenu, heroexp,
             heroflags, partylock, learnmask);
    load_party_sprites();
}

int partyfind(int hero, int first, int last) {
    return findslot(first, last,
                    [hero](int slot) { return occupied(slot) && party[slot] == hero; });
}

int partyfindany(int first, int last) {
    return findslot(first, last, occupied);
}

int partyfindempty(int first, int last) {
    return findslot(first, last, [](int slot) { return !occupied(slot); });
}

int partycount(int first, int last) {
    int count = 0;
    for (int slot = first; slot <= last; ++slot) {
        if (occupied(slot)) ++count;
    }
    return count;
}

int partyactivecount() {
    return partycount(0, last_active_slot);
}

int partyaveragelevel() {
    long double levels = 0;
    for (int slot = 0; slot < active_slots; ++slot) {
        if (occupied(slot)) levels += herostat[slot].level;
    }
    // Without active heroes this divides 0 by 1 and gives 0. Levels 10, 10 and 11 average 10.33,
    // which rounds to 10.
    return roundint(levels / larger(partyactivecount(), 1));
}

// A rank counts only occupied active slots. With heroes in slots 1 and 3, rank 0 is slot 1 and
// rank 1 is slot 3. For slot 0 the count runs to -1 and is 0.
int slot_at_rank(int rank) {
    return findslot(0, last_active_slot,
                    [rank](int slot) { return occupied(slot) && partycount(0, slot - 1) == rank; });
}

int hero_at_rank(int rank) {
    const int slot = slot_at_rank(rank);
    return slot == none ? none : party[slot];
}

int rank_of_hero(int hero) {
    const int slot = partyfind(hero, 0, last_active_slot);
    return slot == none ? none : partycount(0, slot - 1);
}

void partyremovehero(int hero) {
    // The last hero of the party cannot be removed.
    if (partycount(0, last_party_slot) < 2) return;
    // Only the hero number goes. The other tables keep their values, and `setitemtags` goes on
    // counting the equipment.
    if (const int slot = partyfind(hero); slot != none) party[slot] = none;
    keep_a_hero_active();
    load_party_sprites();
}

void partyswapin(int hero) {
    // Searches from the back, so if the hero is in the party twice, the one in reserve is found
    // first. With no empty active slot nothing moves.
    swapiffound(partyfind(hero, last_party_slot, 0), partyfindempty(0, last_active_slot));
}

void partyswapout(int hero) {
    const int slot = partyfind(hero);
    if (slot == none) return;
    // Takes the last empty reserve slot. If this leaves nobody active, the first hero found comes
    // forward, which may be the same one again.
    swapiffound(slot, partyfindempty(last_party_slot, active_slots));
    keep_a_hero_active();
}

void partylockhero(int hero, bool locked) {
    if (const int slot = partyfind(hero); slot != none) partylock[slot] = locked;
}

void refill_active_party() {
    // With the active slots empty, the first occupied slot is the foremost hero in reserve.
    swapiffound(partyfindany(0, last_party_slot), partyfindempty(0, last_active_slot));
}

void restoreparty() {
    for (int slot = 0; slot < active_slots; ++slot) {
        HeroStats& stats = herostat[slot];
        const bool skipped = stats.current[Stat::HP] <= 0 && gameoption(GameOption::InnsSkipDead);
        if (!occupied(slot) || skipped) continue;
        stats.current[Stat::HP] = stats.maximum[Stat::HP];
        stats.current[Stat::MP] = stats.maximum[Stat::MP];
        computelevelmp(slot, stats.level);
    }
}

// Looks at the active slots only, so living heroes in reserve do not help. With no active hero at
// all the party also counts as wiped out.
bool partywiped() {
    // A hero without any maximum HP cannot die.
    const auto alive = [](int slot) {
        const HeroStats& stats = herostat[slot];
        return occupied(slot) && (stats.current[Stat::HP] > 0 || stats.maximum[Stat::HP] < 1);
    };
    return findslot(0, last_active_slot, alive) == none;
}

}  // namespace quendral
