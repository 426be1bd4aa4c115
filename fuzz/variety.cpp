/*
 * Fills a game with random attacks, spells, text boxes and map settings, so that more of the
 * engine comes into play. add_variety draws from one fixed run of noise, which makes the result
 * the same each time for the same game and script. The attacks come first, since enemies, spells
 * and items pick from the grown list. A draw that is added or moved changes all that are drawn
 * after it.
 */
#include "fuzz/variety.h"

#include "fuzz/input.h"
#include "sample/ids.h"

namespace quendral::fuzz {
namespace {

constexpr int added_attacks = 44;
constexpr int added_boxes = 12;

// From 0 to `last` inclusive, so the values of the enum have to be numbered from 0 without gaps.
template <class Enum>
Enum up_to(Input& dice, Enum last) {
    return Enum{dice.below(ordinal(last) + 1)};
}

AttackDef random_attack(Input& dice) {
    AttackDef attack{
        .frame_cycle = up_to(dice, FrameCycle::Random),
        .target_class = dice.one_in(2) ? TargetClass::Foes : up_to(dice, TargetClass::DeadAllies),
        .target_setting = up_to(dice, TargetSetting::First),
        .damage_style = up_to(dice, DamageStyle::PercentOfCurrent),
        .aim = up_to(dice, AimType::MagicPercent),
        .base = up_to(dice, BaseStat::LastTakenByTarget),
        .chain = dice.below(added_attacks),
        .chain_chance = 20,
        .user_animation = up_to(dice, UserAnimation::Teleport),
        .pattern = up_to(dice, AttackPattern::Invisible),
        .hits = 1,
        .target_stat = dice.one_in(2) ? Stat::HP : up_to(dice, Stat::Mute),
        .preference = up_to(dice, TargetPreference::HighestPercent),
        .name = "Any",
        .caption = "Anything"};
    // Eight draws may repeat a flag, so one to eight are set.
    for (int n = 0; n < 8; ++n) attack.flags.set(up_to(dice, AttackFlag::NoSpawnOnHit));
    // After the loop, because it also clears the flag if the loop happened to set it.
    attack.flags.set(AttackFlag::UsableOutsideBattle, dice.one_in(2));
    return attack;
}

void vary_battles(Game& game, Input& dice) {
    for (int n = 0; n < added_attacks; ++n) game.attacks.add(random_attack(dice));
    // Asks for the size at each call, after the loop above, so old and new attacks are both
    // picked.
    const auto any_attack = [&] { return dice.below(game.attacks.size()); };
    for (int n = 0; n < game.enemies.size(); ++n) {
        EnemyDef& enemy = game.enemies[n];
        for (EnemyAttacks* list : {&enemy.attacks, &enemy.weak_attacks, &enemy.alone_attacks}) {
            for (int& attack : *list) attack = any_attack();
        }
        enemy.dissolve_style = n % 4;
        // Enemies 0, 3, 6 and so on. Number 3 gets an on_death of 4.
        if (n % 3 == 0) enemy.spawns = {.on_death = n + 1, .count = 2};
    }
    for (int n = 0; n < game.heroes.size(); ++n) {
        for (SpellListDef& list : game.heroes[n].lists) {
            list.name = "Spells";
            list.kind = up_to(dice, SpellListKind::Random);
            // The second number is -1 to 2.
            for (SpellDef& spell : list.spells) spell = {any_attack(), dice.below(4) - 1};
        }
    }
    // Only after the spells were drawn, as the item teaches whatever came first in the first list.
    // The game needs a hero with a list that is not empty.
    game.items[sample::item::Vest].teaches = game.heroes[0].lists[0].spells[0].attack;
    game.items[sample::item::Charm].battle_attack = any_attack();
    // The last box the game had before, since add_variety adds its own later.
    game.items[sample::item::Oar].text_box = game.boxes.last();
}

TextBox random_box(Input& dice, int script) {
    // The first number is -1 one time in three and otherwise 0. The value is drawn before it,
    // being an argument of the call.
    const auto action = [&](int value) { return BoxAction{dice.one_in(3) ? -1 : 0, value}; };
    // -3 to 3.
    const auto either_way = [&] { return dice.below(7) - 3; };
    return {.lines = {"${H0} ${P1} ${C2}", "${V1} ${S0}"},
            .actions = {.battle = action(dice.below(3)),
                        .shop = action(either_way()),
                        .hero = action(either_way()),
                        .next = action(-script),
                        .money = action(either_way()),
                        .door = action(dice.below(3)),
                        .item = action(either_way()),
                        .hero_swap = either_way(),
                        .hero_lock = either_way()}};
}

void vary_maps(Game& game) {
    for (int n = 0; n < game.maps.size(); ++n) {
        MapDef& map = game.maps[n].def;
        // Follows from the number of the map and not from the dice. Maps 0, 1 and 2 get edge modes
        // 1, 2 and 0 with state modes 0, 1 and 2, so three maps show every value.
        map[MapField::EdgeMode] = (n + 1) % 3;
        map[MapField::NPCStateMode] = map[MapField::TileStateMode] = n % 3;
    }
}

}  // namespace

void add_variety(Game& game, int script) {
    // The dice are a reader over these bytes, which therefore stay in a variable of their own.
    const Bytes rolls = noise(0, 4000);
    Input dice(rolls);
    vary_battles(game, dice);
    vary_maps(game);
    for (int n = 0; n < added_boxes; ++n) game.boxes.add(random_box(dice, script));

    MenuDef& menu = game.menus[sample::menu::Main];
    for (const SpecialScreen screen : {SpecialScreen::Team, SpecialScreen::Load}) {
        add_item_to_menu(menu, "", MenuItemType::Screen, ordinal(screen));
    }
    // The same script that the new boxes hold, negated, in `next`.
    add_item_to_menu(game.menus[sample::menu::Journal], "Run", MenuItemType::Script, script);
}

}  // namespace quendral::fuzz
