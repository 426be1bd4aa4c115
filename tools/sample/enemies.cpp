// The enemies, and the battles in which they are met.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "sample/art/art.h"
#include "sample/contents.h"
#include "sample/ids.h"
#include "sample/stats.h"

namespace quendral::sample {
namespace {

// What differs between enemies; add_enemy fills in the rest. The entries below name their fields,
// and C++ wants those names in the order of declaration, so moving a field here breaks them.
struct Species {
    std::string name;
    Stats stats;
    // Must fit into the enemy's attack slots, since the copy in add_enemy does not check the
    // length. An attack may be listed more than once.
    std::vector<int> attacks;
    int weak_to = element::Ice;
    int gold = 0;
    int experience = 0;
    EnemySize size = EnemySize::Small;
};

// Aim and dodge are the same for all enemies and overwrite whatever the entry gives. The species
// is taken by value, so this changes a copy.
void add_enemy(Game& game, int number, Species species) {
    species.stats.aim = 30;
    species.stats.dodge = 6;
    EnemyDef& enemy = game.enemies[number];
    // Replaces the whole record, with the enemy's number serving as its picture number too. Every
    // enemy drops a Tonic by the same chance, bosses included.
    enemy = {.name = species.name,
             .picture = number,
             .palette = default_palette,
             .size = species.size,
             .gold = species.gold,
             .experience = species.experience,
             .dropped = {.item = item::Tonic, .chance = 15},
             .stats = species.stats.row(),
             .traits = {nth(Trait::WeakTo, species.weak_to)}};
    // Has to follow the assignment above, which would otherwise reset the slots. Slots beyond the
    // list keep their defaults.
    std::ranges::copy(species.attacks, enemy.attacks.begin());
}

// Entries that name no weakness are weak to ice, and those that name no size are small.
void add_wildlife(Game& game) {
    add_enemy(game, enemy::Slime,
              {.name = "Slime",
               .stats = {.hp = 14, .attack = 9, .speed = 15},
               .attacks = {attack::Tackle},
               .gold = 4,
               .experience = 14});
    add_enemy(game, enemy::Toadstool,
              {.name = "Toadstool",
               .stats = {.hp = 26, .attack = 10, .magic = 7, .speed = 17},
               .attacks = {attack::Tackle, attack::Spores},
               .weak_to = element::Fire,
               .gold = 7,
               .experience = 22});
    add_enemy(game, enemy::Wasp,
              {.name = "Wasp",
               .stats = {.hp = 12, .attack = 10, .speed = 21},
               .attacks = {attack::Sting},
               .gold = 5,
               .experience = 15});
    add_enemy(game, enemy::Bat,
              {.name = "Bat",
               .stats = {.hp = 19, .attack = 12, .speed = 21},
               .attacks = {attack::Sting},
               .gold = 6,
               .experience = 20});
    add_enemy(game, enemy::Wisp,
              {.name = "Sulky Wisp",
               .stats = {.hp = 28, .magic = 9, .speed = 18},
               .attacks = {attack::Hex},
               .gold = 9,
               .experience = 26});
}

void add_bosses(Game& game) {
    // Tackle takes two of the three slots, and Bubbles the third.
    add_enemy(game, enemy::Crab,
              {.name = "Old Pincher",
               .stats = {.hp = 70, .attack = 13, .defense = 4, .magic = 7, .speed = 23},
               .attacks = {attack::Tackle, attack::Tackle, attack::Bubbles},
               .weak_to = element::Fire,
               .gold = 30,
               .experience = 84,
               .size = EnemySize::Medium});
    add_enemy(game, enemy::Moth,
              {.name = "Gloam Moth",
               .stats = {.hp = 210, .attack = 19, .defense = 4, .magic = 16, .speed = 28},
               .attacks = {attack::Sting, attack::Hex, attack::Gale},
               .weak_to = element::Fire,
               .gold = 100,
               .experience = 150,
               .size = EnemySize::Large});
    // Added after add_enemy, which assigns all traits anew; set keeps the weakness to fire beside
    // it.
    game.enemies[enemy::Moth].traits.set(Trait::Inescapable);
}

// The backdrop and song are assigned first, as this clears the slots that the foes are then copied
// into. The list must not be longer than the slots.
void add_formation(Game& game, int number, int backdrop,
                   std::initializer_list<FormationSlot> foes) {
    Formation& formation = game.formations[number];
    formation = {.backdrop = backdrop, .song = song::Battle};
    std::ranges::copy(foes, formation.slots.begin());
}

// Inside the braces the short names are enemies, while the formation of the same name is written
// in full: formation::Toadstool is a Toadstool together with a Slime.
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

// Sets the rate and the first entries of the set, one for each formation given; entries past the
// list keep what they held. The list must fit, as its length is not checked.
void add_encounters(Game& game, int number, std::initializer_list<int> formations) {
    FormationSet& set = game.formation_sets[number];
    set.rate = 5;  // a battle about every twenty steps, so that the way is not all fighting
    std::ranges::copy(formations, set.formations.begin());
}

}  // namespace

// The formations of the Crab and the Moth are left out of both encounter sets, so that bosses do
// not turn up among the chance battles. Enemies are referred to by number, so formations could
// also be added before them.
void add_enemies(Game& game) {
    add_wildlife(game);
    add_bosses(game);
    add_formations(game);
    add_encounters(game, encounters::Field,
                   {formation::Slimes, formation::Toadstool, formation::Wasps});
    add_encounters(game, encounters::Cave, {formation::Bats, formation::Wisps});
}

}  // namespace quendral::sample
