/*
 * Resolves one strike from hit roll to remembered damage. strike_target bundles the fighters and
 * the attack into a Strike, which the helpers pass along: roll to hit, test for failure by status
 * and element, work out an amount, turn it into a signed loss and apply it. A positive loss hurts
 * and a negative one heals throughout. What was dealt and taken is stored in the fighters'
 * memories, where later attacks can use it as their base value. The damage of status ticks takes a
 * shorter path of its own.
 */
#include "battle/damage.h"

#include <algorithm>
#include <cstdint>

#include "battle/captions.h"
#include "battle/hero_rules.h"
#include "core/util/random.h"
#include "data/records/general.h"

namespace quendral {

namespace {

// How far a roll may stray from the value it is drawn near, in percent.
constexpr int hit_roll_spread = 75;
constexpr int amount_spread = 20;

constexpr int random_base_limit = 999;  // a random base is below it
constexpr int fixed_base = 100;

// What an element or an enemy type does to the amount.
constexpr int weakness_factor = 2;
constexpr long double strength_factor = 0.12L;
constexpr long double type_bonus_factor = 1.8L;

constexpr int least_damage = 1;  // unless the attack may do nothing

// Holds references, so it must not outlive the attack and the fighters it was built from.
struct Strike {
    const AttackDef& attack;
    int user_slot;
    int target_slot;
    Fighter& user;
    Fighter& target;

    // The attack and the target each have a run of bits, one per element or enemy type.
    bool pits(AttackFlag flags, Trait traits, int index) const {
        // Both arguments name the first bit of a run, and index steps through the two together:
        // with Element, WeakTo and 2, the attack's third element meets the target's third
        // weakness.
        return attack.has(nth(flags, index)) && target.traits.has(nth(traits, index));
    }
    bool pits_against_type(AttackFlag flags, int type) const {
        // Heroes have no enemy type, so the slot is tested before the traits are.
        return in_enemy_range(target_slot) && pits(flags, Trait::EnemyType, type);
    }
};

// Runs before the hit roll, so a miss still counts as having targeted the slot. Forgetting comes
// after storing: an attack with both flags ends with nothing stored.
void remember_target(const Strike& strike) {
    HitMemory& memory = strike.user.memory;
    memory.targeted.set(strike.target_slot);
    if (strike.attack.has(AttackFlag::StoreTarget)) memory.stored.set(strike.target_slot);
    if (strike.attack.has(AttackFlag::ForgetStoredTargets)) memory.stored.reset();
}

// Scales the target's dodge value before it is rolled, so a lower factor means more hits. A dodge
// of 40 becomes 20 for Poor, 40 for Bad, 50 for Magic and 10 for the default.
long double dodge_factor(AimType aim) {
    switch (aim) {
        case AimType::Poor: return 0.5L;
        case AimType::Bad: return 1.0L;
        case AimType::Magic: return 1.25L;
        default: return 0.25L;
    }
}

bool roll_hit(const Strike& strike) {
    const AimType type = strike.attack.aim;
    const bool magic = type == AimType::Magic || type == AimType::MagicPercentAgainstDefense ||
                       type == AimType::MagicPercent;
    const int aim = strike.user.stats.current[magic ? Stat::Magic : Stat::Aim];
    const int dodge = strike.target.stats.current[magic ? Stat::MagicDefense : Stat::Dodge];
    // Drawn even for the aim types that ignore them.
    const int aim_roll = randomnear(aim, hit_roll_spread);
    const int dodge_roll = randomnear(roundint(dodge * dodge_factor(type)), hit_roll_spread);
    switch (type) {
        case AimType::NeverMisses: return true;
        case AimType::PercentAgainstDodge:
        // The target's defence takes its share off the chance: aim 80 against dodge 25 gives 75 *
        // 80 / 100, a 60 percent chance.
        case AimType::MagicPercentAgainstDefense: return rnd() * 100 < (100.0L - dodge) * aim / 100;
        case AimType::Percent:
        case AimType::MagicPercent: return rnd() * 100 < aim;
        // A tie counts as a hit.
        default: return aim_roll >= dodge_roll;
    }
}

bool fails_by_status(const Strike& strike) {
    const FightStats& stats = strike.target.stats;
    return (strike.attack.has(AttackFlag::FailsIfPoisoned) && stats.suffers(Stat::Poison)) ||
           (strike.attack.has(AttackFlag::FailsIfRegenerating) && stats.suffers(Stat::Regen)) ||
           (strike.attack.has(AttackFlag::FailsIfStunned) && stats.gap(Stat::Stun) != 0) ||
           (strike.attack.has(AttackFlag::FailsIfMuted) && stats.gap(Stat::Mute) != 0);
}

bool fails_by_element(const Strike& strike) {
    for (int i = 0; i < element_count; ++i) {
        if (strike.pits(AttackFlag::FailsAgainstStrong, Trait::StrongAgainst, i)) return true;
        // Enemy types share this loop with the elements, so element_count must cover both runs.
        if (strike.pits_against_type(AttackFlag::FailsAgainstType, i)) return true;
    }
    return false;
}

int base_value(const Strike& strike) {
    const FightStats& stats = strike.user.stats;
    switch (strike.attack.base) {
        case BaseStat::Magic: return stats.current[Stat::Magic];
        case BaseStat::HP: return stats.current[Stat::HP];
        case BaseStat::LostHP: return stats.gap(Stat::HP);
        // Gives 0 to 998.
        case BaseStat::Random: return randombelow(random_base_limit);
        case BaseStat::Hundred: return fixed_base;
        case BaseStat::LastDealt: return strike.user.memory.last_dealt;
        case BaseStat::LastTaken: return strike.user.memory.last_taken;
        case BaseStat::LastTakenByTarget: return strike.target.memory.last_taken;
        default: break;
    }
    // The remaining bases are stat numbers counted from FirstStat. One that falls outside the
    // stats uses Attack instead.
    const int stat = ordinal(strike.attack.base) - ordinal(BaseStat::FirstStat);
    return stats.current[inrange(stat, 0, stat_count - 1) ? Stat{stat} : Stat::Attack];
}

Stat defense_stat(const AttackDef& attack) {
    // A number outside the fight stats means the attack names no defence, and its base then
    // decides which one applies.
    if (inrange(attack.defense_stat, 0, fight_stat_count - 1)) return Stat{attack.defense_stat};
    return attack.base == BaseStat::Magic ? Stat::MagicDefense : Stat::Defense;
}

int raw_amount(const Strike& strike) {
    const int defense = strike.target.stats.current[defense_stat(strike.attack)];
    return styled_amount(strike.attack.damage_style, base_value(strike), defense);
}

// Matches multiply up, with rounding after each reduction or bonus. An amount of 100 that meets a
// weakness, then a strength, then a type bonus goes 200, 24, 43.
int weigh_elements(int amount, const Strike& strike) {
    for (int i = 0; i < element_count; ++i) {
        if (strike.pits(AttackFlag::Element, Trait::WeakTo, i)) amount *= weakness_factor;
        if (strike.pits(AttackFlag::Element, Trait::StrongAgainst, i)) {
            amount = roundint(amount * strength_factor);
        }
        if (strike.pits_against_type(AttackFlag::BonusAgainstType, i)) {
            amount = roundint(amount * type_bonus_factor);
        }
    }
    return amount;
}

// One absorbed element is enough, whatever the attack's other elements do.
bool absorbs(const Strike& strike) {
    for (int i = 0; i < element_count; ++i) {
        if (strike.pits(AttackFlag::Element, Trait::Absorbs, i)) return true;
    }
    return false;
}

// The order matters: 100 with 10 percent extra becomes 110, is varied by up to 20 percent, and
// only then is split, so two targets take around 55 each. The floor comes last and would wipe out
// a negative amount, which is why healing gets its sign later, in harm_or_heal.
int vary_amount(int amount, const AttackDef& attack, int target_count) {
    amount = roundint(amount + amount / 100.0L * attack.extra_percent);
    if (!attack.has(AttackFlag::NoRandomness)) amount = randomnear(amount, amount_spread);
    if (attack.has(AttackFlag::DivideAmongTargets)) {
        amount = roundint(static_cast<long double>(amount) / target_count);
    }
    return larger(amount, attack.has(AttackFlag::MayDoNothing) ? 0 : least_damage);
}

int harm_or_heal(int amount, bool absorbed, const Strike& strike) {
    // Later rules win. A cure of 30 starts as -30, turns into 30 on a target harmed by cures, and
    // is -30 again if absorbed.
    if (strike.attack.has(AttackFlag::Cure)) amount = -magnitude(amount);
    if (strike.target.traits.has(Trait::HarmedByCure)) amount = magnitude(amount);
    return absorbed ? -magnitude(amount) : amount;
}

// What the target loses of the stat; negative for a gain.
int final_loss(int amount, Stat stat, const Strike& strike) {
    const AttackDef& attack = strike.attack;
    const bool of_maximum = attack.damage_style == DamageStyle::PercentOfMaximum;
    // Other damage styles use the amount worked out so far. The percent styles below ignore it and
    // start from the stat itself, so element weights and absorption do not touch them.
    if (!of_maximum && attack.damage_style != DamageStyle::PercentOfCurrent) {
        return harm_or_heal(amount, absorbs(strike), strike);
    }
    const long double current = strike.target.stats.current[stat];
    const long double whole = of_maximum ? strike.target.stats.maximum[stat] : current;
    const long double extra = whole * attack.extra_percent / 100;
    // By default the percentage sets what the stat ends at. With a maximum of 200, a current value
    // of 120 and -50 extra percent, extra is -100 and the loss 20, leaving 100. With
    // PercentIsAmount the same figures give a loss of 100.
    if (!attack.has(AttackFlag::PercentIsAmount)) return roundint(current - whole - extra);
    return harm_or_heal(roundint(whole + extra), false, strike);
}

// A stat that already stood above its maximum may stay there.
void keep_in_bounds(FightStats& stats, Stat stat, int before, const AttackDef& attack) {
    int& value = stats.current[stat];
    value = larger(value, 0);
    if (attack.has(AttackFlag::MayExceedMaximum)) return;
    // With a maximum of 100 and 130 before the strike, 120 stays as it is and 150 is cut to 130.
    value = smaller(value, larger(stats.maximum[stat], before));
}

void drain(int amount, Stat stat, const Strike& strike, BattleState& battle) {
    // A negative amount, as when the target absorbs the strike, takes from the user instead.
    // Bounds are left to apply_loss, which trims the user's stat afterwards.
    strike.user.stats.current[stat] += amount;
    if (strike.attack.has(AttackFlag::HideNumber)) return;
    show_number(strike.user_slot, amount_text(amount, amount > 0), battle);
    strike.user.number.color = DamageNumber::drain_color;
}

void remember_damage(int damage, const Strike& strike) {
    strike.target.memory.hit_by.set(strike.user_slot);
    strike.target.memory.last_attacker = strike.user_slot;
    strike.target.memory.last_taken = strike.user.memory.last_dealt = damage;
}

void apply_loss(int loss, Stat stat, const Strike& strike, BattleState& battle) {
    const AttackDef& attack = strike.attack;
    int& value = strike.target.stats.current[stat];
    // Both old values must be read before anything changes, since keep_in_bounds needs them to
    // tell an earlier excess from a new one.
    const int target_before = value;
    const int user_before = strike.user.stats.current[stat];
    if (!attack.has(AttackFlag::ShowOnly)) {
        // Limits gains as well as losses; a cap of zero or less means no limit.
        if (const int cap = gen[Gen::DamageCap]; cap > 0) loss = clampint(loss, -cap, cap);
        value = clamp_stat_difference(value, loss);
        if (attack.has(AttackFlag::Drain)) drain(loss, stat, strike, battle);
    }
    keep_in_bounds(strike.target.stats, stat, target_before, attack);
    keep_in_bounds(strike.user.stats, stat, user_before, attack);
    if (!attack.has(AttackFlag::HideNumber)) {
        strike.target.number.text = amount_text(loss, loss < 0);
    }
    // Remembers what was really lost after trimming: a loss of 50 against 30 left counts as 30.
    // Gains and ShowOnly strikes leave the memories alone.
    if (value < target_before) remember_damage(target_before - value, strike);
}

// False when the target's elements or type make the strike fail.
bool deal_damage(const Strike& strike, BattleState& battle) {
    const AttackDef& attack = strike.attack;
    Stat stat{clampint(ordinal(attack.target_stat), 0, fight_stat_count - 1)};
    // Base and defence are read before the restore below, so the restore cannot change them. The
    // percent styles do see the restored value, as final_loss reads the stat later.
    int amount = raw_amount(strike);
    if (attack.has(AttackFlag::RestoreStatFirst)) strike.target.stats.restore(stat);
    if (fails_by_element(strike)) return false;
    amount = vary_amount(weigh_elements(amount, strike), attack, battle.attack.target_count);
    // The switch to MP follows the restore, which therefore still acts on HP.
    if (attack.has(AttackFlag::HitsMPInstead) && stat == Stat::HP) stat = Stat::MP;
    apply_loss(final_loss(amount, stat, strike), stat, strike, battle);
    return true;
}

bool land_blow(const Strike& strike, BattleState& battle) {
    // Places the number and starts its ticks with no text. The steps below fill in only the text,
    // and it stays empty when the number is hidden.
    show_number(strike.target_slot, "", battle);
    if (!roll_hit(strike)) {
        strike.target.number.text = battle.texts.miss;
        return false;
    }
    if (fails_by_status(strike) || !deal_damage(strike, battle)) {
        strike.target.number.text = battle.texts.fail;
        return false;
    }
    return true;
}

void append_attack_name(DamageNumber& number, const AttackDef& attack) {
    if (number.ticks < 1) return;
    if (!number.text.empty()) number.text += ' ';
    number.text += attack.name;
}

void cure_statuses(const Strike& strike) {
    // The cure flags run in the same order as statuses, so the two must be kept in step.
    for (int i = 0; i < std::ssize(statuses); ++i) {
        if (strike.attack.has(nth(AttackFlag::CuresPoison, i))) {
            strike.target.stats.restore(statuses[i]);
        }
    }
}

}  // namespace

bool strike_target(int user, int target, BattleState& battle) {
    const AttackDef& attack = battle.attack.def;
    const Strike strike{attack, user, target, battle.fighters[user], battle.fighters[target]};
    strike.user.last_strike_hit = false;
    remember_target(strike);
    // An attack without damage skips the hit roll and the failure tests altogether, and goes
    // straight on to its cures.
    if (attack.damage_style != DamageStyle::NoDamage && !land_blow(strike, battle)) return false;
    if (attack.has(AttackFlag::ShowName)) append_attack_name(strike.target.number, attack);
    cure_statuses(strike);
    strike.user.last_strike_hit = true;
    return true;
}

void status_tick_damage(int amount, int slot, BattleState& battle) {
    show_number(slot, amount_text(amount, amount < 0), battle);
    // The cap holds back damage alone; a regen amount is negative and passes unchanged.
    if (gen[Gen::DamageCap] > 0) amount = smaller(amount, gen[Gen::DamageCap]);
    FightStats& stats = battle.stats(slot);
    int& hp = stats.current[Stat::HP];
    // Regen of 10 at 95 of 100 stops at 100, while HP already above the maximum is not pulled down
    // to it.
    hp = clampint(hp - amount, 0, larger(hp, stats.maximum[Stat::HP]));
}

int clamp_stat_difference(int a, int b) {
    // Subtracts in long long so that extreme ints cannot overflow before the clamp.
    return std::clamp<long long>(static_cast<long long>(a) - b, INT16_MIN, INT16_MAX);
}

int scale_clamped(int value, long double factor) {
    // Clamps before rounding, so the value handed to roundint already fits a 16-bit word.
    return roundint(std::clamp<long double>(value * factor, INT16_MIN, INT16_MAX));
}

}  // namespace quendral
