// Blows, spells and the effects of potions.
#include "sample/art/art.h"
#include "sample/contents.h"
#include "sample/ids.h"

namespace quendral::sample {
namespace {

// Replaces the whole record, so whatever was set under this number before is lost and fields not
// named here go back to their defaults. The reference returned lets callers adjust the stored
// attack itself.
AttackDef& add_blow(Game& game, int number, std::string name, int picture, int sound) {
    return game.attacks[number] = {.picture = picture,
                                   .palette = default_palette,
                                   .hits = 1,
                                   .name = std::move(name),
                                   .sound = stored(sound)};
}

// A spell is a blow with some fields changed, a cure is a spell, and a potion is a cure; a change
// here reaches all of the later kinds. The name is needed twice, so it is copied for the blow and
// again for the caption.
AttackDef& add_spell(Game& game, int number, const std::string& name, int picture, int sound,
                     AttackPattern pattern) {
    AttackDef& spell = add_blow(game, number, name, picture, sound);
    spell.aim = AimType::NeverMisses;
    spell.base = BaseStat::Magic;
    spell.user_animation = UserAnimation::Cast;
    spell.pattern = pattern;
    spell.caption = name;
    return spell;
}

AttackDef& add_cure(Game& game, int number, const std::string& name) {
    AttackDef& cure =
        add_spell(game, number, name, effect::Sparkles, sfx::Chime, AttackPattern::OnTarget);
    cure.target_class = TargetClass::Allies;
    cure.damage_style = DamageStyle::Pure;
    // This assigns the whole set of flags. Further flags have to be added afterwards with set, as
    // add_potion does.
    cure.flags = {AttackFlag::Cure, AttackFlag::UsableOutsideBattle};
    return cure;
}

void add_potion(Game& game, int number, const std::string& name, Stat stat, int amount) {
    AttackDef& potion = add_cure(game, number, name);
    potion.target_stat = stat;
    potion.base = BaseStat::Hundred;
    // The amount is a share of a base of one hundred: 50 becomes -50 percent, which leaves 50, and
    // 15 becomes -85 percent. Without randomness the potion gives just that amount.
    potion.extra_percent = amount - 100;
    potion.flags.set(AttackFlag::NoRandomness);
}

// Costs and strengths are set on top of what add_cure and add_spell fill in, so Magic remains the
// base of all three.
void add_hero_spells(Game& game) {
    AttackDef& mend = add_cure(game, attack::Mend, "Mend");
    mend.description = "Heals one hero";
    mend.mp_cost = 3;
    mend.extra_percent = 250;

    AttackDef& flare = add_spell(game, attack::Flare, "Flare", effect::Fireball, sfx::Blaze,
                                 AttackPattern::Projectile);
    flare.description = "Hurls fire at one foe";
    flare.mp_cost = 4;
    flare.extra_percent = 130;
    // Picks the flag for one element by counting on from the first element flag, so those flags
    // must stand in the order of the element numbers.
    flare.flags.set(nth(AttackFlag::Element, element::Fire));

    AttackDef& frost =
        add_spell(game, attack::Frost, "Frost", effect::Icicles, sfx::Chime, AttackPattern::Drop);
    frost.description = "Drops ice on every foe";
    frost.mp_cost = 5;
    frost.extra_percent = 20;
    frost.target_setting = TargetSetting::All;
    frost.flags.set(nth(AttackFlag::Element, element::Ice));
}

void add_enemy_attacks(Game& game) {
    using enum AttackPattern;
    // The blow is stored first, and then its animation is changed through the returned reference.
    add_blow(game, attack::Tackle, "Tackle", effect::Bump, sfx::Thud).user_animation =
        UserAnimation::DashIn;
    add_blow(game, attack::Sting, "Sting", effect::Slash, sfx::Swish).user_animation =
        UserAnimation::DashIn;
    add_spell(game, attack::Spores, "Spores", effect::Dust, sfx::Swish, Projectile);
    add_spell(game, attack::Hex, "Hex", effect::Dust, sfx::Blaze, Ring);
    add_spell(game, attack::Bubbles, "Bubbles", effect::Bubbles, sfx::Swish, Sequential)
        .target_setting = TargetSetting::All;
    AttackDef& gale = add_spell(game, attack::Gale, "Dusk Gale", effect::Dust, sfx::Blaze, Wave);
    gale.target_setting = TargetSetting::All;
    // Three quarters of the plain strength, for a spell that strikes all its targets.
    gale.extra_percent = -25;
}

}  // namespace

// Entries are kept by number and do not read one another, so the order of these calls is free.
void add_attacks(Game& game) {
    add_blow(game, attack::Slash, "Slash", effect::Slash, sfx::Swish);
    add_blow(game, attack::Whack, "Whack", effect::Bump, sfx::Thud);
    add_potion(game, attack::Tonic, "Tonic", Stat::HP, 50);
    add_potion(game, attack::Dew, "Dew", Stat::MP, 15);
    add_hero_spells(game);
    add_enemy_attacks(game);
}

}  // namespace quendral::sample
