/*
 * Reads a hero's spells from the lists in the battle menu and prices them either in MP or in
 * charges kept per spell level. load_field_spell bundles the caster, level and attack data into a
 * FieldSpell. can_cast and pay_for_spell both judge that bundle through can_afford, so the test
 * and the payment agree on what is affordable.
 */
#include "menus/casting.h"

#include "battle/hero_rules.h"
#include "data/state/party.h"

namespace quendral {
namespace {

bool can_afford(const FieldSpell& spell) {
    if (spell.kind == SpellListKind::LevelMP) return levelmp[spell.caster][spell.level] != 0;
    return herostat[spell.caster].current[Stat::MP] >= spell_mp_cost(spell);
}

}  // namespace

std::vector<NamedSpellList> named_spell_lists(int slot, const HeroDef& hero) {
    std::vector<NamedSpellList> lists;
    for (const BattleMenuEntry& command : battlemenu[slot]) {
        if (command.kind != BattleMenuEntry::Kind::SpellList) continue;
        const SpellListDef& list = hero.lists[command.id];
        if (!list.name.empty()) lists.push_back({command.id, list.kind, list.name});
    }
    return lists;
}

FieldSpell load_field_spell(int caster, const NamedSpellList& list, int entry) {
    // Entries lie level by level, so whole division yields the level: with 3 spells per level,
    // entry 7 is on level 2.
    const int attack = spelllist[caster][list.list][entry];
    return {caster, list.kind, entry / spells_per_level, attack,
            attack < 0 ? AttackDef{} : LoadAttackDef(attack)};
}

int spell_mp_cost(const FieldSpell& spell) {
    return reduced_mp_cost(spell.def.mp_cost, herostat[spell.caster].current[Stat::MPSaving]);
}

bool can_cast(const FieldSpell& spell) {
    return spell.def.has(AttackFlag::UsableOutsideBattle) &&
           spell.def.target_class >= TargetClass::Foes && can_afford(spell) &&
           herostat[spell.caster].current[Stat::HP] != 0;
}

bool pay_for_spell(const FieldSpell& spell) {
    if (!can_afford(spell)) return false;
    if (spell.kind == SpellListKind::LevelMP) {
        --levelmp[spell.caster][spell.level];
    } else {
        HeroStats& stats = herostat[spell.caster];
        int& mp = stats.current[Stat::MP];
        // MP above the maximum is cut to it here: 30 MP with a maximum of 20 and a cost of 4 ends
        // at 20.
        mp = smaller(larger(mp - spell_mp_cost(spell), 0), stats.maximum[Stat::MP]);
    }
    return true;
}

}  // namespace quendral
