/*
 * Applies attacks to party members from the menus, changing their stats directly.
 * outside_battle_cure picks the slots, filters them through valid_field_target and hands each to
 * field_attack_effect, which rolls an amount, turns it into a loss of the target stat and brings
 * the result back within bounds. Afterwards next_field_target repairs the caller's target, since
 * an effect can make it invalid. Learning spells is separate and only fills in the hero's spell
 * lists.
 */
#include "menus/field_attacks.h"

#include <cstdint>

#include "battle/hero_rules.h"
#include "core/audio/sound.h"
#include "core/util/log.h"
#include "core/util/random.h"
#include "data/records/attack.h"
#include "data/records/general.h"
#include "data/state/party.h"

namespace quendral {
namespace {

// Past the twelve stats, an attack can draw on the words for the level and the weapon's picture.
constexpr int last_caster_word = HeroStats::first_look_word - 1;
// HeroStats can be read as two rows of words, the current values and then the maximums, which also
// reaches words that have no Stat name.
constexpr int current_row = 0;
constexpr int maximum_row = 1;

bool holds_hero(int slot) {
    // The range is tested first, so a target of none never reaches occupied.
    return inrange(slot, 0, last_party_slot) && occupied(slot);
}

// Whether an attack's stat number lies in 0..last. One that does not is logged.
bool check_stat(int number, int last, std::string_view what) {
    return checkrange(number, 0, last, "field_attack_effect", what);
}

// An item has no caster, and works with the average of the active heroes.
int caster_value(int caster, Stat stat, int row = current_row) {
    if (caster != none) return herostat[caster].read_word(row, ordinal(stat));
    long double sum = 0;
    for (int slot = 0; slot < active_slots; ++slot) {
        if (occupied(slot)) sum += herostat[slot].read_word(row, ordinal(stat));
    }
    // Empty slots add nothing to the sum: heroes with 30, 40 and 50 average 40. The divisor is at
    // least 1, so an active party without heroes gives 0 instead of a division by zero.
    return roundint(sum / larger(partyactivecount(), 1));
}

int base_value(const AttackDef& attack, int caster) {
    switch (attack.base) {
        case BaseStat::Magic: return caster_value(caster, Stat::Magic);
        case BaseStat::HP: return caster_value(caster, Stat::HP);
        case BaseStat::LostHP:
            // With 30 of 100 HP the base is 70, so the attack grows stronger as its caster
            // weakens.
            return caster_value(caster, Stat::HP, maximum_row) - caster_value(caster, Stat::HP);
        case BaseStat::Random: return randombelow(999);
        case BaseStat::Hundred: return 100;
        default: break;
    }
    const int word = ordinal(attack.base) - ordinal(BaseStat::FirstStat);
    // The remaining kinds count stats from FirstStat. One before it gives a negative word and
    // falls back to Attack without a log entry; one past the last word is logged and falls back as
    // well.
    const bool named = word >= 0 && check_stat(word, last_caster_word, "base stat");
    return caster_value(caster, named ? Stat{word} : Stat::Attack);
}

// Unlike in battle, it is the caster's defense that counts, and the target stat that picks it.
// Games have tuned their cures to this.
int defense_value(const AttackDef& attack, int caster) {
    // A defense stat of none is the normal case and is not logged; it leads to the choice by
    // target stat below.
    if (attack.defense_stat != none &&
        check_stat(attack.defense_stat, last_caster_word, "defense stat")) {
        return caster_value(caster, Stat{attack.defense_stat});
    }
    const bool magic = attack.target_stat == Stat::Magic;
    return caster_value(caster, magic ? Stat::MagicDefense : Stat::Defense);
}

// The order of steps counts. The minimum of 1 comes after the division, so a small share is not
// rounded away to 0, and the sign for a cure comes last, since the minimum would turn a negative
// amount into 1.
int roll_amount(const AttackDef& attack, int caster, int all) {
    int amount = styled_amount(attack.damage_style, base_value(attack, caster),
                               defense_value(attack, caster));
    // The percentage is added on top: 50 with 20 extra percent becomes 60.
    amount = roundint(amount + amount / 100.0L * attack.extra_percent);
    if (!attack.has(AttackFlag::NoRandomness)) amount = randomnear(amount, 20);
    if (attack.has(AttackFlag::DivideAmongTargets)) amount = roundint(amount / (all + 1.0L));
    if (!attack.has(AttackFlag::MayDoNothing)) amount = larger(amount, 1);
    return attack.has(AttackFlag::Cure) ? -magnitude(amount) : amount;
}

// What the target loses of the stat; negative for a gain. The percentage styles ignore the roll.
int stat_loss(const AttackDef& attack, int rolled, int current, int maximum) {
    const bool of_maximum = attack.damage_style == DamageStyle::PercentOfMaximum;
    if (!of_maximum && attack.damage_style != DamageStyle::PercentOfCurrent) return rolled;
    const int whole = of_maximum ? maximum : current;
    const long double extra = attack.extra_percent * whole / 100.0L;
    // An extra_percent of 0 stands for the whole. With a maximum of 200 and -75, the styled value
    // is 50. As an amount, the target loses 50; otherwise the stat is set to 50, so a current
    // value of 120 loses 70 and one of 30 gains 20.
    return roundint(attack.has(AttackFlag::PercentIsAmount) ? whole + extra
                                                            : current - whole - extra);
}

void keep_in_bounds(HeroStats& stats, Stat stat, const AttackDef& attack) {
    int& current = stats.current[stat];
    current = larger(current, 0);
    if (!attack.has(AttackFlag::MayExceedMaximum)) {
        current = smaller(current, stats.maximum[stat]);
    } else if (stat != Stat::HP && stat != Stat::MP) {
        // HP and MP may stand above their maximum, but any other stat pulls its maximum up with
        // it.
        stats.maximum[stat] = larger(stats.maximum[stat], current);
    }
}

}  // namespace

bool valid_field_target(int slot, int attack) {
    // none is the lower bound of the range, so it passes here and is then treated as an attack on
    // living allies.
    if (!holds_hero(slot) || !inrange(attack, none, gen[Gen::LastAttack])) return false;
    const int hp = herostat[slot].current[Stat::HP];
    const TargetClass aim =
        attack == none ? TargetClass::Allies : LoadAttackDef(attack).target_class;
    // At 0 HP only the two classes that include the dead accept the hero.
    if (hp == 0) return aim == TargetClass::AlliesDeadOrAlive || aim == TargetClass::DeadAllies;
    return hp < 0 || aim != TargetClass::DeadAllies;
}

int count_field_targets(int attack) {
    int count = 0;
    for (int slot = 0; slot < active_slots; ++slot) {
        if (valid_field_target(slot, attack)) ++count;
    }
    return count;
}

bool next_field_target(int direction, int& target, int attack, bool from_current) {
    // Stepping back first makes the search begin at the current target: from 2 it goes to 1, and
    // the first step forward tries 2 again. This works only with a direction of 1.
    if (from_current) --target;
    // One try per active slot covers them all. Without from_current, the starting slot comes last,
    // so a sole valid target is found again.
    for (int tries = 0; tries < active_slots; ++tries) {
        target = wrapstep(target, 0, last_active_slot, direction);
        if (valid_field_target(target, attack)) return true;
    }
    target = none;
    return false;
}

bool outside_battle_cure(int attack, int& target, int caster, int all) {
    const int first = all != 0 ? 0 : target;
    const int last = all != 0 ? last_active_slot : target;
    bool applied = false;
    for (int slot = first; slot <= last; ++slot) {
        // Checked just before each effect, so it sees what the effects on earlier slots have done.
        if (!valid_field_target(slot, attack)) continue;
        field_attack_effect(caster, slot, attack, all);
        applied = true;
    }
    // The target stays if it is still valid. It can become none although the answer is true, for
    // instance when the only dead hero has been revived.
    if (applied) next_field_target(1, target, attack, true);
    return applied;
}

void field_attack_effect(int caster, int target, int attack, int all) {
    const AttackDef def = LoadAttackDef(attack);
    // Rolled anew for each target, and before the stat is restored below, so a base of lost HP
    // still counts what the caster lacked.
    const int rolled = roll_amount(def, caster, all);
    play_setting_sound(def.sound);

    Stat stat = def.target_stat;
    if (!check_stat(ordinal(stat), ordinal(Stat::Mute), "target stat")) return;
    if (stat >= Stat::Poison) return;  // the statuses exist in battle only

    HeroStats& stats = herostat[target];
    // Comes before the switch to MP: an attack on HP with both flags refills HP and then takes its
    // loss from MP.
    if (def.has(AttackFlag::RestoreStatFirst)) stats.current[stat] = stats.maximum[stat];
    if (def.has(AttackFlag::HitsMPInstead) && stat == Stat::HP) stat = Stat::MP;
    const int loss = stat_loss(def, rolled, stats.current[stat], stats.maximum[stat]);
    // A cure has a negative loss, so subtracting it raises the stat.
    stats.current[stat] -= clampint(loss, INT16_MIN, INT16_MAX);
    keep_in_bounds(stats, stat, def);
    // The caster's own stat is bounded by the same rules, even when someone else was the target.
    if (caster != none) keep_in_bounds(herostat[caster], stat, def);
}

bool trylearn(int slot, int attack, int level) {
    if (!holds_hero(slot)) {
        logdebug("trylearn fail on empty party slot {}", slot);
        return false;
    }
    const HeroDef hero = LoadHeroDef(party[slot]);
    bool learned = false;
    for (int list = 0; list < spell_lists; ++list) {
        for (int entry = 0; entry < spells_per_list; ++entry) {
            const SpellDef& spell = hero.lists[list].spells[entry];
            int& known = spelllist[slot][list][entry];
            // The level must match exactly, and a place already filled is left alone, so a second
            // call with the same spell answers false.
            if (known != none || spell.attack != attack || spell.level != level) continue;
            known = attack;
            learned = true;
        }
    }
    return learned;
}

}  // namespace quendral
