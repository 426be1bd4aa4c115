// Commands on spell lists. Most of them count attacks and learning levels from 1, with 0 for none.
#include <algorithm>
#include <array>

#include "core/util/log.h"
#include "menus/field_attacks.h"
#include "script/commands/checks.h"
#include "script/commands/themes.h"

namespace quendral {
namespace {

bool is_spell_entry(int slot, int list, int entry) {
    // All three numbers come straight from the script and index a nested array, so each is checked
    // before read_spell or write_spell touches it. Lists and entries count from 0, unlike the
    // attacks in them.
    return is_party_slot(slot) && inrange(list, 0, spell_lists - 1) &&
           inrange(entry, 0, spells_per_list - 1);
}

int read_spell(int slot, int list, int entry) {
    // Entries hold attacks counted from 0, so attack 11 is read as 12 and an empty entry as 0, the
    // same answer as for an entry that does not exist.
    return is_spell_entry(slot, list, entry) ? spelllist[slot][list][entry] + 1 : 0;
}

void write_spell(int slot, int list, int entry, int spell) {
    // The reverse of read_spell: writing 12 stores attack 11, and writing 0 empties the entry.
    // Negative spells are ignored.
    if (is_spell_entry(slot, list, entry) && spell >= 0) spelllist[slot][list][entry] = spell - 1;
}

bool teach_spell(int slot, int spell, int method) {
    return trylearn(clamp_party_slot(slot), spell - 1, method - 1);
}

bool lists_hold(const SpellLists& lists, int attack) {
    return std::ranges::any_of(
        lists, [attack](const SpellList& list) { return std::ranges::count(list, attack) > 0; });
}

bool knows_spell(int slot, int spell) {
    // The test for spell > 0 has to come first, because 0 less 1 is the mark of an empty entry and
    // would be found in a list with room left.
    return spell > 0 && lists_hold(spelllist[clamp_party_slot(slot)], spell - 1);
}

bool forget_spell(int slot, int spell) {
    SpellLists& lists = spelllist[clamp_party_slot(slot)];
    // Looked up before the replacement, which removes each copy from all the lists and would leave
    // nothing to find.
    const bool known = lists_hold(lists, spell - 1);
    for (SpellList& list : lists) std::ranges::replace(list, spell - 1, none);
    return known;
}

bool can_learn_spell(int slot, int spell, int method) {
    slot = clamp_party_slot(slot);
    // An empty slot has no hero in party[slot] whose definition could be loaded, so this must come
    // before LoadHeroDef.
    if (!occupied(slot)) {
        logdebug("can learn spell: fail on empty party slot {}", slot);
        return false;
    }
    if (spell < 1) return false;

    const HeroDef def = LoadHeroDef(party[slot]);
    for (int list = 0; list < spell_lists; ++list) {
        for (int entry = 0; entry < spells_per_list; ++entry) {
            const SpellDef& offered = def.lists[list].spells[entry];
            // Both script numbers count from 1, so spell 12 with method 3 looks for attack 11 at
            // level 2.
            const bool matches = offered.attack == spell - 1 && offered.level == method - 1;
            // The hero's lists run parallel to the definition's, so an offered spell counts only
            // while the entry at the same place is still empty.
            if (matches && spelllist[slot][list][entry] == none) return true;
        }
    }
    return false;
}

// This one answers the attack's own number.
int spell_learnt(int slot, int n) {
    if (!is_party_slot(slot)) return 0;
    const auto& learnt = learnmask[slot];
    // Asked for how_many, it answers the number of learnt bits instead of an attack.
    if (n == how_many) return static_cast<int>(learnt.count());

    int seen = 0;
    for (std::size_t bit = 0; bit < learnt.size(); ++bit) {
        // The count moves on only at a learnt bit, since && skips the increment otherwise. So n
        // counts learnt spells from 0: with bits 2 and 5 set, n = 1 stops at bit 5.
        if (learnt[bit] && seen++ == n) {
            // The bits run through one list after another. If a list held 24 spells, bit 30 would
            // be entry 6 of list 1.
            return spelllist[slot][bit / spells_per_list][bit % spells_per_list];
        }
    }
    return 0;
}

bool cure_outside_battle(int attack, int target, int caster) {
    constexpr std::string_view command = "outside battle cure";
    // The chain stops at the first check that fails, so the cure is tried only once the attack,
    // the target and the caster have all passed.
    return checkrange(attack, 0, last_record(Gen::LastAttack), command, "attack ID") &&
           check_hero_slot(target, command) && check_hero_slot(caster, command, none) &&
           outside_battle_cure(attack, target, caster, 0);
}

constexpr std::array spell_ids{
    Command::TeachSpell, Command::ForgetSpell,   Command::ReadSpell,   Command::WriteSpell,
    Command::KnowsSpell, Command::CanLearnSpell, Command::SpellLearnt, Command::OutsideBattleCure};

void run_spell_command(PlayState&, Command id, Arguments args) {
    using enum Command;
    switch (id) {
        case TeachSpell: cmdresult = teach_spell(args[0], args[1], args[2]); break;
        case ForgetSpell: cmdresult = forget_spell(args[0], args[1]); break;
        case ReadSpell: cmdresult = read_spell(args[0], args[1], args[2]); break;
        case WriteSpell: write_spell(args[0], args[1], args[2], args[3]); break;
        case KnowsSpell: cmdresult = knows_spell(args[0], args[1]); break;
        case CanLearnSpell: cmdresult = can_learn_spell(args[0], args[1], args[2]); break;
        case SpellLearnt: cmdresult = spell_learnt(args[0], args[1]); break;
        case OutsideBattleCure: cmdresult = cure_outside_battle(args[0], args[1], args[2]); break;
        default: break;
    }
}

}  // namespace

const Theme spell_commands{run_spell_command, spell_ids};

}  // namespace quendral
