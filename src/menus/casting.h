// A hero's spell lists outside battle, and what casting from them costs.
#pragma once

#include <string>
#include <vector>

#include "data/records/attack.h"
#include "data/records/hero.h"

namespace quendral {

struct NamedSpellList {
    int list = 0;
    SpellListKind kind = SpellListKind::MP;
    std::string name;
};

// The lists among the battle commands of the hero in a party slot, in their order there.
std::vector<NamedSpellList> named_spell_lists(int slot, const HeroDef& hero);

// One entry of such a list. Its place decides its level.
struct FieldSpell {
    int caster = 0;  // a party slot
    SpellListKind kind = SpellListKind::MP;
    int level = 0;  // from 0
    int attack = none;
    AttackDef def;
};
FieldSpell load_field_spell(int caster, const NamedSpellList& list, int entry);

int spell_mp_cost(const FieldSpell& spell);
bool can_cast(const FieldSpell& spell);

// False, with nothing spent, when the caster cannot afford it.
bool pay_for_spell(const FieldSpell& spell);

}  // namespace quendral
