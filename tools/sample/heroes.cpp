// Wren, and the wizard who can be hired.
#include "sample/art/art.h"
#include "sample/contents.h"
#include "sample/ids.h"
#include "sample/stats.h"

namespace quendral::sample {
namespace {

// The growth curve is shallow at first: an early level brings about this part of the whole.
constexpr int early_level_share = 300;

// Fills the record at `number` and hands it back, so that the caller can add spells to its first
// list. `number` also picks the battle picture, so the hero pictures must be in the same order as
// the records.
HeroDef& add_hero(Game& game, int number, std::string name, int walker, int weapon, Stats start,
                  Stats gain) {
    HeroDef& hero = game.heroes[number];
    // This replaces the whole record, and fields not named here go back to their defaults. The
    // level 99 stats and the list's name must therefore be set after it.
    hero = {.name = std::move(name),
            .battle_picture = number,
            .battle_palette = default_palette,
            .walker_picture = walker,
            .walker_palette = default_palette,
            .level = 1,
            .default_weapon = weapon,
            .level0 = start.row(),
            .hand = {raised_hand, striking_hand}};
    // Level 99 is worked out from the gain of one early level. Wren starts with 62 HP and gains 9,
    // so she ends with 62 + 300 * 9 = 2762. A stat left out of the gain, such as her aim of 60,
    // stays the same at every level.
    for (const Stat stat : all_stats) {
        hero.level99[stat] = hero.level0[stat] + early_level_share * gain.row()[stat];
    }
    hero.lists[0].name = "Magic";
    return hero;
}

}  // namespace

void add_heroes(Game& game) {
    HeroDef& wren = add_hero(game, hero::Wren, "Wren", walker::Wren, item::Knife,
                             {.hp = 62,
                              .mp = 10,
                              .attack = 11,
                              .aim = 60,
                              .defense = 4,
                              .dodge = 10,
                              .magic = 9,
                              .magic_defense = 3,
                              .speed = 42},
                             {.hp = 9, .mp = 2, .attack = 2, .defense = 1, .magic = 1});
    // Wren's record is finished before Odo's is begun, so her reference isn't used after another
    // hero has been added.
    wren.lists[0].spells[0] = {attack::Mend, 0};
    wren.lists[0].spells[1] = {attack::Flare, 2};

    HeroDef& odo = add_hero(game, hero::Odo, "Odo", walker::Odo, item::Staff,
                            {.hp = 50,
                             .mp = 18,
                             .attack = 8,
                             .aim = 50,
                             .defense = 3,
                             .dodge = 8,
                             .magic = 12,
                             .magic_defense = 6,
                             .speed = 36},
                            {.hp = 7, .mp = 3, .attack = 1, .defense = 1, .magic = 2});
    odo.lists[0].spells[0] = {attack::Frost, 0};
    odo.lists[0].spells[1] = {attack::Mend, 3};
}

}  // namespace quendral::sample
