// The enemies, and the battles in which they are met.
#include <algorithm>
#include <initializer_list>

#include "sample/art/art.h"
#include "sample/contents.h"
#include "sample/ids.h"
#include "sample/stats.h"

namespace quendral::sample {
namespace {

struct Reward {
    int gold = 0;
    int experience = 0;
};

EnemyDef& add_enemy(Game& game, int number, std::string name, Stats stats, Reward reward,
                    std::initializer_list<int> attacks, int weakness) {
    stats.aim = 30;
    stats.dodge = 6;
    EnemyDef& enemy = game.enemies[number];
    enemy = {.name = std::move(name),
             .picture = number,
             .palette = default_palette,
             .gold = reward.gold,
             .experience = reward.experience,
             .dropped = {item::Tonic, 15},
             .stats = stats.row(),
             .traits = {nth(Trait::WeakTo, weakness)}};
    std::ranges::copy(attacks, enemy.attacks.begin());
    return enemy;
}

void add_bestiary(Game& game) {
    using namespace attack;
    using namespace element;
    add_enemy(game, enemy::Slime, "Slime", {.hp = 14, .attack = 9, .speed = 15 }, {4, 14}, {Tackle}, Ice);
    add_enemy(game, enemy::Toadstool, "Toadstool", {.hp = 26, .attack = 10, .magic = 7, .speed = 17 }, {7, 22}, {Tackle, Spores}, Fire);
    add_enemy(game, enemy::Wasp, "Wasp", {.hp = 12, .attack = 10, .speed = 21 }, {5, 15}, {Sting}, Ice);
    add_enemy(game, enemy::Bat, "Bat", {.hp = 19, .attack = 12, .speed = 21 }, {6, 20}, {Sting}, Ice);
    add_enemy(game, enemy::Wisp, "Sulky Wisp", {.hp = 28, .magic = 9, .speed = 18 }, {9, 26}, {Hex}, Ice);

    EnemyDef& crab = add_enemy(game, enemy::Crab, "Old Pincher", {.hp = 70, .attack = 13, .defense = 4, .magic = 7, .speed = 23 }, {30, 84}, {Tackle, Tackle, Bubbles}, Fire);
    crab.size = EnemySize::Medium;

    EnemyDef& moth = add_enemy(game, enemy::Moth, "Gloam Moth", {.hp = 210, .attack = 19, .defense = 4, .magic = 16, .magic_defense = 4, .speed = 28 }, {100, 150}, {Sting, Hex, Gale}, Fire);
    moth.size = EnemySize::Large;
    moth.traits.set(Trait::Inescapable);
}

void add_formation(Game& game, int number, int backdrop, std::initializer_list<FormationSlot> foes) {
    Formation& formation = game.formations[number];
    formation = {.backdrop = backdrop, .song = song::Battle};
    std::ranges::copy(foes, formation.slots.begin());
}

void add_formations(Game& game) {
    using namespace backdrop;
    using namespace enemy;
    add_formation(game, formation::Slimes, Meadow, {{Slime, 84, 92}, {Slime, 60, 126}});
    add_formation(game, formation::Toadstool, Meadow, {{Toadstool, 88, 100}, {Slime, 52, 126}});
    add_formation(game, formation::Wasps, Meadow, {{Wasp, 90, 84}, {Wasp, 56, 116}});
    add_formation(game, formation::Bats, Cavern, {{Bat, 92, 82}, {Bat, 62, 116}});
    add_formation(game, formation::Wisps, Cavern, {{Wisp, 92, 110}, {Bat, 52, 84}});
    add_formation(game, formation::Crab, Beach, {{Crab, 68, 100}});
    add_formation(game, formation::Moth, Cavern, {{Moth, 48, 68}});
}

void add_encounters(Game& game, int number, std::initializer_list<int> formations) {
    FormationSet& set = game.formation_sets[number];
    set.rate = 9;  // a battle about every dozen steps
    std::ranges::copy(formations, set.formations.begin());
}

}  // namespace

void add_enemies(Game& game) {
    add_bestiary(game);
    add_formations(game);
    add_encounters(game, encounters::Field,
                   {formation::Slimes, formation::Toadstool, formation::Wasps});
    add_encounters(game, encounters::Cave, {formation::Bats, formation::Wisps});
}

}  // namespace quendral::sample
